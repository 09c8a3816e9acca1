#pragma once

#include "Platform/Engine/Event.h"
#include "Runtime/Misc/SoftSingletonBehaviour.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Yatzy::UI {

/// The layer over the board in which the dice fly. While it is up, a tap anywhere skips the flight.
class YTZ_AnimEffectsCanvas : public SoftSingletonBehaviour<YTZ_AnimEffectsCanvas> {
    Q_OBJECT

public:
    static inline Event<> OnSkipAnimationClicked;

    void Show();
    void FadeInBackground();
    /// The layer is gone when the fade is over.
    void FadeOutBackground();
    static void OnSkipClicked() { OnSkipAnimationClicked.Raise(); }

protected:
    void OnCreated() override;

private:
    TEMPLATE_REF(Node, background)
    TEMPLATE_REF(Button, btnSkipFlight)
    TEMPLATE_VALUE(double, fadeInDuration, 0.15)
};

} // namespace Yatzy::UI
