#include "Runtime/Rewards/UI/VL_DailyRewardCalendar.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Rewards/RewardController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane {

TEMPLATE_TYPE(VL_DailyRewardCalendar);

namespace {

/// Registers a new day first, when one has begun.
int ActiveDay()
{
    UserData::userStats().CheckForLocalDateChange();
    return UserData::userStats().todayTimestamp;
}

} // namespace

void VL_DailyRewardCalendar::OnCreated()
{
    claimButton->Clicked.Subscribe(this, &VL_DailyRewardCalendar::OnClaimButtonClicked);
}

void VL_DailyRewardCalendar::Show()
{
    if (RewardController::TodayRewardIndex() < 0) {
        SetEnabled(false);
        popup->Hide();
        return;
    }
    Initialize();
    popup->Show();
}

void VL_DailyRewardCalendar::Initialize()
{
    using enum DailyRewardStatus;
    shownDay = ActiveDay();
    const bool available = RewardController::TodayRewardAvailable();
    const int todayIndex = RewardController::TodayRewardIndex();
    // In a calendar that is longer than the row of cards, the last card stands for every later day.
    const int todayCard = std::min(todayIndex, static_cast<int>(rewardItems.size()) - 1);
    for (int card = 0; DailyRewardItem * item : rewardItems) {
        if (card == todayCard)
            item->InitializeWithGems(available ? Available : Claimed, RewardController::GetDayRewardConfig(todayIndex));
        else
            item->InitializeWithGems(card < todayCard ? Claimed : Future, RewardController::GetDayRewardConfig(card));
        ++card;
    }
    claimButton->SetInteractable(available);
    if (available)
        claimLabel->Set(VL_Localization_Key::VL_DailyReward_Button_Claim);
    else
        ShowCountdown();
}

void VL_DailyRewardCalendar::OnFixedUpdate()
{
    // Any save may be the first to notice midnight, so the answer of the date check alone would not do.
    if (ActiveDay() != shownDay)
        RestartOrRefreshModal();
    else if (!RewardController::TodayRewardAvailable())
        ShowCountdown();
}

void VL_DailyRewardCalendar::ShowCountdown()
{
    const TimeSpan left = RewardController::TimeUntilNextDailyReward();
    claimLabel->ForceText(
        Format("{0:00}:{1:00}:{2:00}", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds()));
}

void VL_DailyRewardCalendar::RestartOrRefreshModal()
{
    if (RewardController::TodayRewardIndex() != 0) {
        Initialize();
        return;
    }
    // The streak has started again, and only a new card looks like a day to come.
    SetEnabled(false);
    popup->Hide();
    UI::ModalManager::RequestDailyRewardCalendar().Forget();
}

Task<> VL_DailyRewardCalendar::OnClaimButtonClicked()
{
    if (!RewardController::TodayRewardAvailable())
        co_return;
    claimButton->SetInteractable(false);
    SetEnabled(false);
    co_await RewardController::GrantTodayReward(true);
    popup->Hide();
}

} // namespace Vorlane

#include "moc_VL_DailyRewardCalendar.cpp"
