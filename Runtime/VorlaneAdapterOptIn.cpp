/*
 * Asks the player for leave to send push notifications, but only when enough play and enough
 * active days have passed. MayAsk applies the remote limits first; then the active days since the
 * last request are compared with the stored interval. Too few of them only refreshes the interval,
 * otherwise the popup is shown and its answer handled. Both paths end by saving the preferences.
 */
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

/// Empty where the remote list is missing or does not read, which the settings refuse.
std::vector<int> RepeatIntervals()
{
    return RemoteConfigController::GetRCValueForStruct<std::vector<int>>(RCVL_NOTIF_OPTIN_REPEAT_INTERVAL);
}

/// A schedule that cannot be followed leaves the settings as they were, and is logged.
void Reschedule(void (UserDataHelpers::PushNotificationSettings::*set)(const std::vector<int>&))
{
    // The remote list is read inside the try as well, so a failure there is also only logged and
    // the caller still reaches its save.
    try {
        (UserData::preferences().notificationSettings.*set)(RepeatIntervals());
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

bool MayAsk()
{
    // A missing statistic counts as 0 rounds. With the default limit, 9 rounds are refused and 10
    // pass.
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

// Any answer but SetupNow counts as a postponement.
void OnAskConsentForPushNotifications(ConfirmationOption result)
{
    if (result == ConfirmationOption::SetupNow) {
        VorlaneAdapter::ToggleNotificationsOptIn(true);
        UserData::userStats().RegisterScreenDisplay(ScreenType::NOTIFICATION_IOS_OPTIN);
    } else {
        // Set outside the try of Reschedule, so the count of days restarts even when the new
        // interval is refused.
        UserData::preferences().notificationSettings.lastRequestForPushNotificationDate = TodayNumber();
        Reschedule(&UserDataHelpers::PushNotificationSettings::SetNextInterval);
    }
}

} // namespace

Task<> VorlaneAdapter::AskForPushNotificationsConsent()
{
    if (!MayAsk())
        co_return;

    const auto& schedule = UserData::preferences().notificationSettings;
    const int activeDays = UserData::userStats().GetDistinctDaysFromDate(schedule.lastRequestForPushNotificationDate);
    // With an interval of 3, two active days are too few and the third brings the popup.
    if (activeDays < schedule.nextDistinctDaysCountToAsk) {
        Reschedule(&UserDataHelpers::PushNotificationSettings::SetCurrentInterval); // The remote list may have changed.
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
