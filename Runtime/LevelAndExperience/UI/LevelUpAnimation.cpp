/*
 * Plays the level-up scene once, from the fade-in to the destruction of its own node. Play runs
 * its steps strictly in turn: the badge spirals in, the helix opens behind a burst of particles,
 * the reward is revealed and paid, and the rest shrinks away. Within a step tweens overlap, and
 * the step waits for the one that ends last. PrepareForAnimation has to come first, since the
 * intro reads the badge's start position.
 */
#include "Runtime/LevelAndExperience/UI/LevelUpAnimation.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Animation/AnimationController.h"
#include "Runtime/Files/SaveJournal.h"

#include <numbers>

namespace Vorlane {

TEMPLATE_TYPE(LevelUpAnimation);

namespace {

constexpr double introStartScale = 3;
/// The share of the intro after which the badge has reached the centre.
constexpr double spiralShare = 0.8;
constexpr double fadeDuration = 0.2;

/// One full turn from the left into the centre, as `progress` goes from 0 to 1.
QPointF SpiralPoint(double radius, double progress)
{
    // The angle runs from -pi to pi while the distance shrinks evenly. With radius 100, progress 0
    // gives (-100, 0), 0.25 gives (0, -75), 0.5 gives (50, 0) and 1 the centre.
    const double angle = (2 * progress - 1) * std::numbers::pi;
    return QPointF(std::cos(angle), std::sin(angle)) * radius * (1 - progress);
}

} // namespace

Task<> LevelUpAnimation::Play(int newLevel, Reward reward, std::function<void()> pay)
{
    PrepareForAnimation(newLevel, reward);
    co_await AnimateIntro(introDuration);
    co_await Animate();
    co_await GrantReward(reward, std::move(pay));
    co_await AnimateOutro(outroDuration);
    co_await Tween::Alpha(node(), 0, fadeDuration);
    Destroy(node());
}

void LevelUpAnimation::OnUpdate()
{
    // Scaled by the frame time, so the speed does not depend on the frame rate.
    helix->setRotation(helix->rotation() - helixAngularSpeed * Clock::DeltaTime());
}

void LevelUpAnimation::PrepareForAnimation(int newLevel, const Reward& reward)
{
    nextLevelLabel->SetText(QString::number(newLevel));
    // Half the diagonal to the left: -500 for a node of 600 by 800. AnimateIntro takes its radius
    // from this, so the spiral starts without a jump.
    badge->SetAnchoredPosition({-std::hypot(node()->width(), node()->height()) / 2, 0});
    helix->setScale(0);
    rewardDisplay->Init(reward);
    stars->Play();
    node()->setOpacity(0);
    Tween::Alpha(node(), 1, fadeDuration);
}

Task<> LevelUpAnimation::AnimateIntro(double duration)
{
    const double radius = -badge->AnchoredPosition().x();
    // Not awaited: for a duration of 1 s the badge is centred at 0.8 s, while the scaling below
    // goes on to the end.
    Tween::Value(badge, 0, 1, spiralShare * duration).Ease(Ease::OutCubic).OnUpdate([this, radius](double progress) {
        badge->SetAnchoredPosition(SpiralPoint(radius, progress));
    });
    badge->setScale(introStartScale);
    co_await Tween::Scale(badge, introScale, duration).Ease(Ease::OutSine);
}

Task<> LevelUpAnimation::Animate()
{
    co_await WaitSeconds(hiddenDuration);
    Tween::Scale(badge, 1, nextLevelShowDuration).Ease(Ease::InCubic);
    Tween::DelayedCall(this, nextLevelShowDuration - nextLevelParticleDelay, [this] { PlayLevelUpParticles(); });
    // Starts halfway through the badge's scaling and so ends last: with a show duration of 0.4 s,
    // the badge is done at 0.4 s and the helix at 0.6 s.
    co_await Tween::Scale(helix, 1, nextLevelShowDuration).Ease(Ease::OutBack).Delay(nextLevelShowDuration / 2);
    co_await WaitSeconds(shownDuration);
}

void LevelUpAnimation::PlayLevelUpParticles()
{
    for (Particles* particles : levelUpParticles)
        particles->Play();
}

Task<> LevelUpAnimation::GrantReward(Reward reward, std::function<void()> pay)
{
    // The reward is shown in full before it is paid; with an empty `pay` there is only the show.
    co_await rewardDisplay->Reveal();
    co_await Animations::AnimationController::PlayRewardAnimation(reward, true);
    // The payment and the level that it is for are in different files, and are saved as one.
    if (pay)
        SaveJournal::instance().SaveTogetherOrLog(pay);
}

Task<> LevelUpAnimation::AnimateOutro(double duration)
{
    Tween::Alpha(badge, 0, duration / 2).Delay(duration / 2);
    Tween::Scale(helix, 0, duration / 2);
    // Spans the whole duration, so waiting for it also covers the helix, gone at half time, and
    // the badge's fade, which starts then.
    co_await Tween::Scale(badge, 0, duration).Ease(Ease::InBack);
}

} // namespace Vorlane

#include "moc_LevelUpAnimation.cpp"
