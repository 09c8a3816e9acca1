#pragma once

#include "Runtime/LevelAndExperience/UI/XPBarAnimator.h"

namespace Vorlane {

/// The experience bar that slides in at the top of the screen, fills over a gain and slides out again.
/// The player can play on beneath it, unless a level-up is coming.
class XPGainAnimation : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Node, shadow)
    TEMPLATE_REF(Node, blocker)
    /// What slides: the bar and the room above it.
    TEMPLATE_REF(Node, bar)
    TEMPLATE_REF(XPBarAnimator, xpBarAnimator)
    TEMPLATE_VALUE(double, showDuration, 0.3)
    TEMPLATE_VALUE(double, hideDuration, 0.3)

    Task<> Play(int xpGain);

private:
    Task<> Show();
    Task<> Hide();
};

} // namespace Vorlane
