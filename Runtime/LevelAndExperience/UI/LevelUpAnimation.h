#pragma once

#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Particles.h"
#include "Runtime/Rewards/UI/GenericRewardDisplay.h"

namespace Vorlane {

/// The full-screen celebration of a new level: its badge spirals in, bursts into light, and the reward is paid.
class LevelUpAnimation : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Node, badge)
    /// The rays that turn behind the badge.
    TEMPLATE_REF(Node, helix)
    /// Degrees a second, counter-clockwise.
    TEMPLATE_VALUE(double, helixAngularSpeed, -10)
    TEMPLATE_REFS(Particles, levelUpParticles)
    TEMPLATE_REF(Label, nextLevelLabel)
    TEMPLATE_REF(GenericRewardDisplay, rewardDisplay)
    TEMPLATE_REF(Particles, stars)
    TEMPLATE_VALUE(double, introDuration, 2)
    TEMPLATE_VALUE(double, introScale, 0.5)
    TEMPLATE_VALUE(double, hiddenDuration, 0.4)
    TEMPLATE_VALUE(double, nextLevelShowDuration, 0.4)
    TEMPLATE_VALUE(double, nextLevelParticleDelay, 0.2)
    TEMPLATE_VALUE(double, shownDuration, 2)
    TEMPLATE_VALUE(double, outroDuration, 0.4)

    /// Unlike the other animations, this one has the reward that it shows paid: `pay` runs once it has been shown, and
    /// what it saves is saved as one change. Without `pay` it only shows a reward that has been paid already. It
    /// destroys itself at its end.
    Task<> Play(int newLevel, Reward reward, std::function<void()> pay);

private:
    void OnUpdate() override;

    void PrepareForAnimation(int newLevel, const Reward& reward);
    Task<> AnimateIntro(double duration);
    Task<> Animate();
    void PlayLevelUpParticles();
    Task<> GrantReward(Reward reward, std::function<void()> pay);
    Task<> AnimateOutro(double duration);
};

} // namespace Vorlane
