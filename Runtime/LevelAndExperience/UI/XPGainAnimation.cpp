/*
 * Runs one experience gain from slide-in to slide-out, leaving the filling itself to the
 * XPBarAnimator.
 */
#include "Runtime/LevelAndExperience/UI/XPGainAnimation.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Misc/Utilities/Saturating.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"

namespace Vorlane {

TEMPLATE_TYPE(XPGainAnimation);

namespace {

/// The share of a slide by which the shadow leads the bar in, and follows it out.
constexpr double stagger = 0.2;

} // namespace

Task<> XPGainAnimation::Play(int xpGain)
{
    using Profile = PlayerProfileController;
    node()->SetActive(true);
    // Both this count and Init start from the profile's present XP, so Play has to be called
    // before the gain is credited, or it would count twice.
    blocker->SetActive(Profile::GetLevelUpCount(Profile::CurrentLevel(), SaturatingAdd(Profile::XP(), xpGain)) > 0);
    // Set before the slide, so that the bar comes into view with its old values.
    xpBarAnimator->Init(xpGain);
    co_await Show();
    co_await xpBarAnimator->AnimateXPGain();
    co_await Hide();
    node()->SetActive(false);
}

Task<> XPGainAnimation::Show()
{
    shadow->setOpacity(0);
    bar->SetAnchoredPosition({0, bar->height()});
    // At the default 0.3 seconds the bar starts 0.06 seconds after the shadow and lands at 0.36.
    return WhenAll(Tween::Alpha(shadow, 1, showDuration).AsTask(),
                   Tween::MoveY(bar, 0, showDuration).Ease(Ease::OutQuad).Delay(stagger * showDuration).AsTask());
}

Task<> XPGainAnimation::Hide()
{
    return WhenAll(Tween::MoveY(bar, bar->height(), hideDuration).Ease(Ease::InQuad).AsTask(),
                   Tween::Alpha(shadow, 0, showDuration).Delay(stagger * hideDuration).AsTask());
}

} // namespace Vorlane

#include "moc_XPGainAnimation.cpp"
