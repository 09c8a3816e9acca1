/*
 * Creates the game's reward, currency, experience, level-up and end-of-round animations from
 * templates named in AnimationsSettings, and places them under one shared canvas. Its static
 * methods return tasks that callers await before they go on. Most calls make a new object, while
 * the canvas and the experience pop-up are kept in the service and reused. The flight of a single
 * currency is directed here step by step; the other animations run in their own Play methods.
 */
#include "Runtime/Animation/AnimationController.h"

#include "Platform/Engine/ScreenCanvas.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/InlineSprites.h"
#include "Runtime/Animation/AnimationsSettings.h"
#include "Runtime/Animation/CurrencyReward/BaseCurrencyRewardAnimation.h"
#include "Runtime/Animation/CurrencyReward/VCRewardAnimationItem.h"
#include "Runtime/Animation/End/BaseEndAnimation.h"
#include "Runtime/Currencies/UI/VCDisplayer.h"
#include "Runtime/LevelAndExperience/UI/LevelUpAnimation.h"
#include "Runtime/LevelAndExperience/UI/XPGainAnimation.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Localization/LocalizationKeys.h"

namespace Vorlane::Animations {

using Currencies::VirtualCurrencyType;
using Currencies::UI::VCDisplayer;

namespace {

const AnimationsSettings& Settings()
{
    return AnimationsSettings::instance();
}

// Picks the pop-up by the kinds of currency and ignores their amounts. With currencies of flag
// values 1 and 4, flags is 5: an entry of 7 covers it, as 5 & ~7 is 0, but an entry of 1 does not,
// as 4 is left over. The first match wins, so an entry for few currencies must stand before a
// broader one.
QString PopupTemplateFor(const Reward& reward)
{
    int flags = 0;
    for (const auto& [type, amount] : reward.Currencies)
        flags |= static_cast<int>(type);
    const auto& popups = Settings().CurrencyAnimationsSettings;
    const auto popup =
        std::ranges::find_if(popups, [flags](const auto& each) { return (flags & ~each.currencies) == 0; });
    return popup != popups.end() ? popup->animationTemplate
                                 : AnimationController::GetDynamicCurrenciesAnimationTemplate();
}

// Only an empty message is replaced, and each message is judged by itself, so a custom first line
// may be joined by the standard second one.
QString OrText(const QString& message, VL_Localization_Key fallback)
{
    return message.isEmpty() ? LocalizationController::GetString(fallback) : message;
}

} // namespace

// The sprite name registered here has to match the one in the sprite tags of the texts, such as
// that on the video button of GemRewardAnimation.
Task<> AnimationController::SetupInternal()
{
    // The gem that reward texts show within their lines.
    InlineSprites::Add("GemFont_0", "Currencies/gem");
    // Called for its side effect: the canvas is made during setup instead of at the first
    // animation.
    AnimationRoot();
    return Completed();
}

// Makes the canvas when there is none and otherwise returns the one that is held. The reference
// matters, as the new canvas is stored through it in the service.
Node* AnimationController::AnimationRoot()
{
    Ref<Node>& root = instance().animationRoot;
    if (!root) {
        root = Instantiate(Settings().AnimationCanvas);
        root->KeepAcrossScenes();
    }
    return root;
}

Task<> AnimationController::PlayRewardAnimation(Reward reward, bool autoContinue)
{
    co_await PlayRewardAnimation(reward, Reward(), autoContinue);
}

Task<bool> AnimationController::PlayRewardAnimation(Reward reward, Reward extraReward, bool autoContinue)
{
    // The template is chosen for both rewards together, because the same pop-up may go on to show
    // the extra one. If neither pays anything, no pop-up is made and the result is false.
    const Reward total = Reward::MergeRewards({reward, extraReward});
    if (!total.PaysSomething())
        return Completed(false);
    return Instantiate<BaseCurrencyRewardAnimation>(PopupTemplateFor(total), AnimationRoot())
        ->Play(std::move(reward), std::move(extraReward), autoContinue);
}

Task<> AnimationController::PlayVCAnimation(VirtualCurrencyType vcType, int amount, VCDisplayer* vcDisplayer)
{
    // Held as a Ref because the strip may be destroyed during any of the waits below. It is tested
    // anew after each of them, and the steps that need no strip run regardless, so the item is
    // still destroyed at the end.
    const Ref<VCDisplayer> strip = vcDisplayer ? vcDisplayer : VCDisplayer::MainVCDisplayer();
    if (!strip)
        co_return;
    auto* item = Instantiate<VCRewardAnimationItem>(GetDynamicCurrencyAnimationItemTemplate(vcType), AnimationRoot());
    item->Init(vcType, amount);
    strip->RegisterCanvasSorting(ScreenCanvas::Around(item->node()));

    // A store's strip goes when the store is closed. The caller must still get to pay.
    co_await Settled(WhenAll(item->Reveal(), strip->ShowVC(vcType, true)));
    if (strip)
        co_await item->AnimateReward(strip->VCDisplayIconLocation());
    // The counter changes only after the flight, when the item has reached the icon.
    if (strip)
        strip->UpdateVCDiff(vcType, amount);
    co_await WaitSeconds(VCRewardAnimationItem::restAfterFlight);
    if (strip)
        strip->GiveBack();
    Destroy(item->node());
}

// The pop-up is made on the first call and kept, so later gains play on the same object.
Task<> AnimationController::PlayXPGainAnimation(int xp)
{
    Ref<XPGainAnimation>& popup = instance().xpGainAnimation;
    if (!popup)
        popup = Instantiate<XPGainAnimation>(Settings().XPGainAnimationTemplate, AnimationRoot());
    return popup->Play(xp);
}

Task<> AnimationController::PlayLevelUpAnimation(int newLevel, const Reward& reward, std::function<void()> pay)
{
    // Unlike the experience pop-up, a new one is made for each level.
    return Instantiate<LevelUpAnimation>(Settings().LevelUpAnimationTemplate, AnimationRoot())
        ->Play(newLevel, reward, std::move(pay));
}

// PlayEndAnimation does not consult this setting; the decision lies with its caller.
bool AnimationController::UseEndAnimation()
{
    return Settings().UseEndAnimations;
}

Task<> AnimationController::PlayEndAnimation(AnimType animType, QString customMsg, QString customMsgAdditional)
{
    // Decides both the template and the fallback texts. For a win, empty messages are passed on as
    // they are.
    const bool lost = animType == AnimType::LoseRound || animType == AnimType::LoseGame;
    if (lost) {
        customMsg = OrText(customMsg, VL_Localization_Key::VL_EndAnimation_Lose_Message);
        customMsgAdditional = OrText(customMsgAdditional, VL_Localization_Key::VL_EndAnimation_Lose_Message_Additional);
    }
    auto* banner =
        Instantiate<BaseEndAnimation>(lost ? GetLoseAnimationTemplate() : GetWinAnimationTemplate(), AnimationRoot());
    return banner->Init(animType, customMsg, customMsgAdditional).Play();
}

QString AnimationController::GetDynamicCurrenciesAnimationTemplate()
{
    return Settings().DynamicCurrenciesAnimationTemplate;
}

QString AnimationController::GetDynamicCurrencyAnimationItemTemplate(VirtualCurrencyType type)
{
    // Throws std::out_of_range for a currency that has no entry, so the settings need an item
    // template for each currency that is to be shown.
    return Settings().DynamicCurrencyAnimationItems.at(type);
}

QString AnimationController::GetWinAnimationTemplate()
{
    return Settings().WinAnimationTemplate;
}

QString AnimationController::GetLoseAnimationTemplate()
{
    return Settings().LoseAnimationTemplate;
}

} // namespace Vorlane::Animations
