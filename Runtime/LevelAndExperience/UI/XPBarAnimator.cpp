/*
 * Plays a gain as one eased count from zero up to the gain, and derives the bar, the text and the
 * level from that count. Init or InitWithData must run first: they fix the starting point and the
 * final level, towards which AnimateXPGain then climbs, celebrating on the badge as levels are
 * crossed.
 */
#include "Runtime/LevelAndExperience/UI/XPBarAnimator.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Misc/Utilities/Saturating.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"

namespace Vorlane {

TEMPLATE_TYPE(XPBarAnimator);

namespace {

constexpr double punchScale = 1.5;
/// The share of a punch that goes to swelling; the rest springs back.
constexpr double punchAttack = 0.2;

int Requirement(int level)
{
    return PlayerProfileController::GetTotalXpForLevel(level);
}

} // namespace

void XPBarAnimator::Init(int gain)
{
    InitWithData(PlayerProfileController::XP(), gain, PlayerProfileController::CurrentLevel());
}

void XPBarAnimator::InitWithData(int startXP, int gain, int startLevel)
{
    currentXP = startXP;
    xpGain = std::max(gain, 0);
    level = startLevel;
    // The sum saturates, so a huge gain cannot wrap round to a negative total.
    finalLevel = level + PlayerProfileController::GetLevelUpCount(level, SaturatingAdd(currentXP, xpGain));
    ShowGained(0);
    if (levelBadge)
        levelLabel->SetText(QString::number(level));
}

Task<> XPBarAnimator::AnimateXPGain()
{
    for (double elapsed = 0; elapsed < xpGainAnimDuration;) {
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
        // The last frame may overshoot the duration; QEasingCurve clamps progress to 1, so the
        // default ease still ends on the whole gain.
        const double gained = xpGain * xpGainAnimEase.valueForProgress(elapsed / xpGainAnimDuration);
        while (Crosses(gained)) {
            ShowGained(Requirement(level) - static_cast<double>(currentXP));
            // With 80 XP, a gain of 50 and a requirement of 100, this leaves -20, so the final
            // count of 50 shows as 30 in the next level.
            currentXP -= Requirement(level++);
            if (const Task<> celebration = AnimateLevelUp(); pauseXPBarAnimWhileLevelUp)
                co_await celebration;
        }
        ShowGained(gained);
    }
    // A gain that ends exactly at a requirement leaves the bar full, and only the badge moves on.
    if (level < finalLevel) {
        level = finalLevel;
        co_await AnimateLevelUp();
    }
}

bool XPBarAnimator::Crosses(double gained) const
{
    const double missing = Requirement(level) - static_cast<double>(currentXP);
    // The strict comparison leaves a gain that just reaches the requirement to the last step of
    // AnimateXPGain.
    return level < finalLevel && gained >= missing && missing < xpGain;
}

void XPBarAnimator::ShowGained(double gained)
{
    const int shown = RoundToInt(currentXP + gained);
    const int required = Requirement(level);
    xpBar->SetProgress(static_cast<double>(shown) / required);
    xpText->SetText(required == LevelsConfig::unreachable ? XPBar::FormatXPValue(shown)
                                                          : XPBar::FormatXPText(Format("{0}/{1}", shown, required)));
}

Task<> XPBarAnimator::AnimateLevelUp()
{
    if (!levelBadge)
        co_return;
    for (Particles* particles : levelUpParticles)
        particles->Play();
    // The level is read when the delay ends, so crossings in quick succession show the newest one.
    Tween::DelayedCall(this, levelUpTextChangeDelay, [this] { levelLabel->SetText(QString::number(level)); });
    co_await Tween::Scale(levelBadge, punchScale, levelUpAnimDuration * punchAttack).Ease(Ease::OutQuad);
    co_await Tween::Scale(levelBadge, 1, levelUpAnimDuration * (1 - punchAttack)).Ease(Ease::OutElastic);
}

} // namespace Vorlane

#include "moc_XPBarAnimator.cpp"
