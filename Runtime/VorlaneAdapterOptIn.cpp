#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/VL_ConfirmationPopup.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane {
namespace {

using enum RCVorlaneInternal;

constexpr int defaultMinRounds = 10;

std::vector<int> RepeatIntervals()
{
    auto intervals = RemoteConfigController::GetRCValueForStruct<std::vector<int>>(RCVL_NOTIF_OPTIN_REPEAT_INTERVAL);
    if (intervals.empty())
        Debug::LogException(DataError("The notification opt-in has no repeat intervals"));
    return intervals;
}

bool MayAsk()
{
    if (UserData::userStats().GetStatValue(UserGameStatisticType::RoundsPlayed, 0) <
        RemoteConfigController::GetRCValueForGeneric(RCVL_NOTIF_OPTIN_MIN_ROUNDS, defaultMinRounds)) {
        Debug::Log("Bypass Notif Optin due to Rounds Limit)");
        return false;
    }
    if (RemoteConfigController::GetRCValueForGeneric(RCVL_NOTIF_IOS_OPTIN_DISABLED, false)) {
        Debug::Log("Push Notifications opt-in disabled by Remote Config Value.");
        return false;
    }
    return true;
}

void OnAskConsentForPushNotifications(ConfirmationOption result)
{
    if (result == ConfirmationOption::SetupNow) {
        VorlaneAdapter::ToggleNotificationsOptIn(true);
        UserData::userStats().RegisterScreenDisplay(ScreenType::NOTIFICATION_IOS_OPTIN);
    } else {
        auto& schedule = UserData::preferences().notificationSettings;
        schedule.lastRequestForPushNotificationDate = TodayNumber();
        schedule.SetNextInterval(RepeatIntervals());
    }
}

} // namespace

Task<> VorlaneAdapter::AskForPushNotificationsConsent()
{
    if (!MayAsk())
        co_return;

    auto& schedule = UserData::preferences().notificationSettings;
    const int activeDays = UserData::userStats().GetDistinctDaysFromDate(schedule.lastRequestForPushNotificationDate);
    if (activeDays < schedule.nextDistinctDaysCountToAsk) {
        schedule.SetCurrentInterval(RepeatIntervals()); // The remote list may have changed.
    } else {
        using enum VL_Localization_Key;
        auto& popup = UI::ModalManager::RequestConfirmationPrompt(
            VL_Generic_PushNotifications_OptInt_Title, VL_Generic_PushNotifications_OptInt_Message,
            ConfirmationOption::SetupNow | ConfirmationOption::Later, ToString(ScreenType::NOTIFICATION_IOS_OPTIN));
        OnAskConsentForPushNotifications(co_await popup.ShowAsync());
    }
    UserData::preferences().Save();
}

} // namespace Vorlane
