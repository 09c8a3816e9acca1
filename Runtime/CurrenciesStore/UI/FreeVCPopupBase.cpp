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
    co_await Settled(Animations::AnimationController::PlayVCAnimation(type, amount));
    Currencies::VirtualCurrenciesController::AddVCAmount(type, amount, Currencies::VCReceiveReason::Reward);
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
    button->SetButtonEnabled(false);
    if (co_await Ads::AdController::RequestRewardedVideo("FreeVCPopup", ToString(vcType),
                                                         Ads::RewardedPlacement::N_RW5))
        GrantReward(vcType, vcAmount).Forget();
    popup->Hide();
}

} // namespace Vorlane::CurrenciesStore

#include "moc_FreeVCPopupBase.cpp"
