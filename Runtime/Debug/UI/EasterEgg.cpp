/*
 * Counts quick taps on a hidden area and opens the debug window when there are enough.
 */
#include "Runtime/Debug/UI/EasterEgg.h"

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/Debug/DebugController.h"

namespace Vorlane {

TEMPLATE_TYPE(EasterEgg);

void EasterEgg::OnCreated()
{
    secretArea->Clicked.Subscribe(this, &EasterEgg::OnClick);
}

void EasterEgg::OnClick()
{
    const double now = Clock::RealTime();
    // Stores the new time while comparing the old one, so the pause is measured between
    // neighbouring taps and not from the first.
    if (now - std::exchange(lastClickTime, now) > resetTimeoutDuration)
        ResetCounter();
    // With a target of 4, the fifth quick tap triggers, and the count starts over.
    if (++noOfSimClicks > targetSimClicks) {
        ResetCounter();
        TriggerEasterEgg();
    }
}

void EasterEgg::TriggerEasterEgg()
{
    if (auto* controller = DebugController::instance(); controller && DebugController::IsDebugActive())
        controller->Show();
}

} // namespace Vorlane

#include "moc_EasterEgg.cpp"
