/*
 * Turns the state of the turn into a sliding value, assignShown, for the template to bind to.
 */
#include "Runtime/YatzyGame/UI/MainButtonsAnimator.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"

namespace Yatzy::UI {

void MainButtonsAnimator::SetBeforeFirstRoll(bool value)
{
    constexpr double slideSeconds = 0.25;
    // Repeating the same value must not restart the slide.
    if (std::exchange(beforeFirstRoll, value) == value)
        return;
    Tween::CancelAll(this);
    // Starts from the present value, so a reversal at 0.4 runs from 0.4 to 0 without a jump.
    Tween::Value(this, assignShown, value ? 0 : 1, slideSeconds).Ease(Ease::OutCubic).OnUpdate([this](double shown) {
        assignShown = shown;
        // Assigning the member directly does not notify bindings, so the signal is sent by hand.
        Q_EMIT assignShownChanged();
    });
}

TEMPLATE_TYPE(MainButtonsAnimator);

} // namespace Yatzy::UI

#include "moc_MainButtonsAnimator.cpp"
