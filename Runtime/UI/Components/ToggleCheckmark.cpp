#include "Runtime/UI/Components/ToggleCheckmark.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(ToggleCheckmark);

void ToggleCheckmark::OnCreated()
{
    connect(referenceComponent(), &Toggle::isOnChanged, this, &ToggleCheckmark::Animate);
}

void ToggleCheckmark::OnStart()
{
    // A value that was loaded before the first frame is not a change to watch.
    anim.Cancel();
    checkmark->setOpacity(TargetAlpha());
}

void ToggleCheckmark::Animate()
{
    anim.Cancel();
    anim = Tween::Alpha(checkmark, TargetAlpha(), animationDuration * std::abs(TargetAlpha() - checkmark->opacity()));
}

} // namespace Vorlane::UI

#include "moc_ToggleCheckmark.cpp"
