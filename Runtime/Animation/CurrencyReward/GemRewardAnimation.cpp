#include "Runtime/Animation/CurrencyReward/GemRewardAnimation.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Misc/Utilities/Saturating.h"

namespace Vorlane::Animations {

TEMPLATE_TYPE(GemRewardAnimation);

namespace {

constexpr auto gems = Currencies::VirtualCurrencyType::GEMS;

constexpr double MIN_DURATION = 0.2;
constexpr double MAX_DURATION = 1.5;
/// One gem falls for each gem of the reward. A reward beyond this many, which no configuration pays, is shown as this
/// many gems that are each worth several, so that the wallet still fills within the time of any other.
constexpr int mostGemsShown = 500;
constexpr double walletGrowthPerGem = 0.005;
constexpr double buttonFadeDuration = 0.5;
constexpr double offerFadeOutDuration = 0.25;
constexpr int fullTurn = 360;

void FadeIn(Node* node)
{
    node->setOpacity(0);
    node->SetActive(true);
    Tween::Alpha(node, 1, buttonFadeDuration);
}

} // namespace

void GemRewardAnimation::OnOpening()
{
    baseGems = baseReward.AmountOf(gems);
    extraGems = extraReward.AmountOf(gems);
    gemAwarded = SaturatingAdd(gemAwarded, baseGems);
    bonusMessage->Set({VL_Localization_Key::VL_EndGame_Reward_Bonus_Message, {QString::number(extraGems)}});
    bonusMessage->SetActive(false);
    // The number, then the gem, on one line of the video button.
    extraGemsText->SetText(Format("{0} <sprite name=\"GemFont_0\">", extraGems));
    IncrementGemCount(0);
}

Task<> GemRewardAnimation::PlayBaseRewardAnim()
{
    return C_BaseRewardAnim();
}

Task<> GemRewardAnimation::C_BaseRewardAnim()
{
    return C_AnimateReward(baseGems);
}

Task<> GemRewardAnimation::C_ExtraRewardAnim()
{
    // The wallet goes on counting from the base gems.
    return C_AnimateReward(extraGems);
}

Task<> GemRewardAnimation::RevealButtons()
{
    FadeIn(continueButton);
    if (extraGems > 0) {
        FadeIn(bonusMessage);
        FadeIn(extraRewardButton);
    }
    // A button that is still fading in could be tapped before it is seen, and turn the offer down unread.
    co_await WaitSeconds(buttonFadeDuration);
    SetButtonsInteractable(true);
}

Task<> GemRewardAnimation::OnExtraRewardGranted()
{
    Tween::CancelAll(extraRewardButton);
    Tween::Alpha(extraRewardButton, 0, offerFadeOutDuration);
    bonusMessage->SetActive(false);
    gemAwarded = SaturatingAdd(gemAwarded, extraGems);
    return C_ExtraRewardAnim();
}

void GemRewardAnimation::RevealContinueButton()
{
    continueButton->SetInteractable(true);
}

double GemRewardAnimation::ClampGemSpawnDelay(int gemsToAward) const
{
    return std::clamp(gemSpawnDelay * gemsToAward, MIN_DURATION, MAX_DURATION) / std::max(gemsToAward, 1);
}

Task<> GemRewardAnimation::C_AnimateReward(int gemsToAward)
{
    // Nothing to count, and no gem to divide the time among.
    if (gemsToAward <= 0)
        co_return;
    const int shown = std::min(gemsToAward, mostGemsShown);
    const double delay = ClampGemSpawnDelay(shown);
    std::vector<Task<>> falls;
    for (int index = 0; index < shown; ++index) {
        const int worth = gemsToAward / shown + (index < gemsToAward % shown ? 1 : 0);
        falls.push_back(SpawnGem(index * delay, delay, worth));
    }
    // A gem leaves every delay; the last one falls, and is counted half-way through its fade.
    co_await WaitSeconds(shown * delay);
    co_await WaitSeconds(falloutDuration);
    co_await WaitSeconds(delay);
    co_await WhenAll(falls);
    Cleanup();
}

Task<> GemRewardAnimation::SpawnGem(double startDelay, double fadeoutDuration, int worth)
{
    co_await WaitSeconds(startDelay);
    // Behind everything else of the pop-up, so that a gem drops into the wallet rather than over it.
    Node* gem = Instantiate(gemTemplate, node());
    gem->SetSiblingIndex(0);
    gem->setOpacity(0);
    co_await EndOfFrame();
    gem->SetAnchoredPosition(gem->AnchoredPositionOver(gemSource));
    gem->setRotation(gemSource->rotation() + Random::Range(-maxGemAngle, maxGemAngle));

    const double flight = falloutDuration + fadeoutDuration;
    Tween::Alpha(gem, 1, falloutDuration / 5).Ease(easeType).Delay(fadeInPercent * falloutDuration);
    Tween::Move(gem, gem->AnchoredPositionOver(gemTarget), flight).Ease(easeType);
    Tween::RotateBy(gem, falloutDuration * fullTurn + Random::Range(0, fullTurn), flight);
    co_await WaitSeconds(falloutDuration);
    co_await OnGemEnterWallet(gem, fadeoutDuration, worth);
}

void GemRewardAnimation::Cleanup()
{
    Tween::CancelAll(wallet);
    Squash(0);
}

Task<> GemRewardAnimation::OnGemEnterWallet(Node* gem, double fadeoutDuration, int worth)
{
    BounceWallet(fadeoutDuration);
    Tween::DelayedCall(gem, fadeoutDuration * 1.5, [gem] { Destroy(gem); });
    co_await WaitSeconds(fadeoutDuration / 2);
    IncrementGemCount(worth);
}

void GemRewardAnimation::BounceWallet(double duration)
{
    Tween::CancelAll(wallet);
    wallet->setScale(wallet->scale() + walletGrowthPerGem);
    Tween::Value(wallet, 0, 1, duration / 2).PingPong(1).OnUpdate([this](double amount) { Squash(amount); });
}

void GemRewardAnimation::Squash(double amount)
{
    walletSquash->setProperty("xScale", std::lerp(1.0, walletAnimationScale.x(), amount));
    walletSquash->setProperty("yScale", std::lerp(1.0, walletAnimationScale.y(), amount));
}

void GemRewardAnimation::IncrementGemCount(int worth)
{
    walletGemCount = SaturatingAdd(walletGemCount, worth);
    gemCountText->SetText(GemCountStr());
}

QString GemRewardAnimation::GemCountStr() const
{
    return (walletGemCount > 0 ? "+" : "") + QString::number(walletGemCount);
}

} // namespace Vorlane::Animations

#include "moc_GemRewardAnimation.cpp"
