/*
 * Offers a reward for a video: a click disables the button, plays the video and then hides the
 * popup, while the payment runs in free functions that hold only the currency and the amount.
 */
#include "Runtime/CurrenciesStore/UI/FreeVCPopupBase.h"

#include "Platform/Engine/Waits.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/Animation/AnimationController.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"

namespace Vorlane::CurrenciesStore {

using Currencies::VirtualCurrencyType;

namespace {

Task<> GrantReward(VirtualCurrencyType type, int amount)
{
    // The balance changes only once the wait for the animation is over.
    co_await Settled(Animations::AnimationController::PlayVCAnimation(type, amount));
    Currencies::VirtualCurrenciesController::AddVCAmount(type, amount, Currencies::VCReceiveReason::Reward);
}

/// Belongs to the app, so that a video which was watched pays even if the popup has gone meanwhile.
Task<> EarnReward(VirtualCurrencyType type, int amount)
{
    // Not awaited, so the popup can hide while the reward is still being animated.
    if (co_await Ads::AdController::RequestRewardedVideo("FreeVCPopup", ToString(type), Ads::RewardedPlacement::N_RW5))
        GrantReward(type, amount).Forget();
}

} // namespace

void FreeVCPopupBase::Show(VirtualCurrencyType type, int amount)
{
    Initialize(type, amount);
    popup->Show();
}

void FreeVCPopupBase::Initialize(VirtualCurrencyType type, int amount)
{
    vcType = type;
    vcAmount = amount;
    button->Clicked.Subscribe(this, &FreeVCPopupBase::WatchVideo);
}

Task<> FreeVCPopupBase::WatchVideo()
{
    // Disabled before the wait, so a second click cannot start another video.
    button->SetButtonEnabled(false);
    co_await EarnReward(vcType, vcAmount);
    // Reached whether or not the video earned the reward.
    popup->Hide();
}

} // namespace Vorlane::CurrenciesStore

#include "moc_FreeVCPopupBase.cpp"
