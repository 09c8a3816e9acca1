#include "Runtime/Misc/UI/SafeAreaFill.h"

#include "Platform/Engine/Stage.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/Common.h"

namespace Vorlane {

TEMPLATE_TYPE(SafeAreaFill);

void SafeAreaFill::OnStart()
{
    UpdateView((fixScaleFactor ? fixScaleFactor->canvasScaler() : canvas.get())->ScaleFactor());
}

void SafeAreaFill::UpdateView(double scaleFactor)
{
    // k relates this scale to that of the target's canvas: the bar's place and width follow it, its height the other
    // way round, and the unsafe band above the safe area is added in this canvas's units.
    const double k = scaleFactor / Common::GetParentCanvasScaleFactor(target);
    const double unsafeBand = Stage::Screen().unsafePixels.top() / scaleFactor;
    node()->setPosition({k * target->x(), 0});
    node()->setSize({k * target->width(), unsafeBand + target->height() / k});
}

} // namespace Vorlane

#include "moc_SafeAreaFill.cpp"
