/*
 * Runs the bobbing tween between enabling and disabling.
 */
#include "Runtime/YatzyGame/UI/Hint/HintArrow.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"

namespace Yatzy::UI {

void HintArrow::OnEnabled()
{
    constexpr double seconds = 0.5;
    Tween::MoveY(node(), -depth, seconds).PingPong();
}

void HintArrow::OnDisabled()
{
    Tween::CancelAll(node());
    // Cancelling stops the arrow wherever it is, so it is put back to rest for the next OnEnabled.
    node()->SetAnchoredPosition({});
}

TEMPLATE_TYPE(HintArrow);

} // namespace Yatzy::UI

#include "moc_HintArrow.cpp"
