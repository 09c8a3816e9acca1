#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Blocker.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// The hidden gesture: in debug mode, a rapid series of taps opens the debug window.
class EasterEgg : public Behaviour {
    Q_OBJECT

public:
    /// Not a button, so that it makes no sound and a screen reader passes it by.
    TEMPLATE_REF(Platform::Blocker, secretArea)
    /// The gesture is made by the tap after this many.
    TEMPLATE_VALUE(int, targetSimClicks, 4)
    /// A longer pause, in seconds, starts the count again.
    TEMPLATE_VALUE(double, resetTimeoutDuration, 0.6)

protected:
    void OnCreated() override;

private:
    void OnClick();
    void ResetCounter() { noOfSimClicks = 0; }
    static void TriggerEasterEgg();

    int noOfSimClicks = 0;
    double lastClickTime = 0;
};

} // namespace Vorlane
