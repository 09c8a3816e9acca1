#pragma once

#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Particles.h"
#include "Runtime/LevelAndExperience/UI/XPBar.h"

#include <QEasingCurve>

namespace Vorlane {

/// Fills an experience bar over a gain, and starts it anew at each level that the gain crosses. It changes no profile.
class XPBarAnimator : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(XPBar, xpBar)
    TEMPLATE_REF(Label, xpText)
    /// Holds the bar at full while the badge celebrates.
    TEMPLATE_VALUE(bool, pauseXPBarAnimWhileLevelUp, false)
    TEMPLATE_VALUE(double, xpGainAnimDuration, 2)
    TEMPLATE_VALUE(QEasingCurve, xpGainAnimEase, QEasingCurve::InOutCubic)
    /// Optional.
    TEMPLATE_REF(Node, levelBadge)
    TEMPLATE_REF(Label, levelLabel)
    TEMPLATE_REFS(Particles, levelUpParticles)
    TEMPLATE_VALUE(double, levelUpAnimDuration, 1)
    TEMPLATE_VALUE(double, levelUpTextChangeDelay, 0.2)

    /// Starts from where the profile stands.
    void Init(int gain);
    void InitWithData(int startXP, int gain, int startLevel);
    Task<> AnimateXPGain();

private:
    Task<> AnimateLevelUp();
    void ShowGained(double gained);
    bool Crosses(double gained) const;

    /// What the current level held before the gain: negative once a level has been crossed.
    int currentXP = 0;
    int xpGain = 0;
    int level = 1;
    int finalLevel = 1;
};

} // namespace Vorlane
