/*
 * Keeps the player's settings and the version history of the install. At start `Initialize` moves
 * the stored versions into the `Last` fields before it writes the running ones, and `OnLoad` then
 * fills in what an older record lacks; `ShouldAskToRate` and `CheckNetworkStatus` rely on these
 * two steps. The other methods change a setting, save the record and, for notifications and the
 * permanent removal of ads, report the change.
 */
#include "Runtime/UserDataHelpers/UserPreferences.h"

#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Misc/Utilities/Versioning.h"

namespace Vorlane::UserDataHelpers {

namespace {

constexpr int daysPerMonth = 30;
constexpr int reachabilityHistoryDays = 30;

SemanticVersion StoredOrLegacy(const std::optional<SemanticVersion>& stored, int legacy)
{
    return stored ? *stored : SemanticVersion::ConvertLegacyIntegerVersion(legacy);
}

} // namespace

void UserPreferences::OnCreated()
{
    AppInstallVersion = Versioning::GetAppVersion();
    AppInstallVersionSemantic = Versioning::AppVersion();
}

void UserPreferences::Initialize(bool newInstall)
{
    // A fresh record takes the running versions first, so the `Last` fields below equal them and
    // the first start does not look like an update.
    if (newInstall) {
        AppVersionSemantic = Versioning::AppVersion();
        SDKVersionSemantic = SDKInstallVersionSemantic = Versioning::SDKVersion();
    }
    // Must precede the lines that store the running versions: with 1.4 stored and 1.5 running,
    // this keeps 1.4.
    LastAppVersionSemantic = StoredOrLegacy(AppVersionSemantic, AppVersion);
    LastSDKVersionSemantic = StoredOrLegacy(SDKVersionSemantic, SDKVersion);
    SDKInstallVersionSemantic = StoredOrLegacy(SDKInstallVersionSemantic, SDKInstallVersion);
    AppVersionSemantic = Versioning::AppVersion();
    SDKVersionSemantic = Versioning::SDKVersion();
    Save();

    if (notificationSettings.notificationPreference == NotificationPreference::Undefined)
        notificationSettings.notificationPreference = PushNotificationSettings::defaultPreference;
}

void UserPreferences::OnLoad()
{
    if (!networkReachabilityHistory)
        networkReachabilityHistory.emplace(reachabilityHistoryDays, EnumValues<NetworkReachability>());
    if (!AppInstallVersionSemantic)
        AppInstallVersionSemantic = SemanticVersion(AppInstallVersion);
}

void UserPreferences::ChangeNotificationPreference(const QString& preference)
{
    const std::optional<NotificationPreference> parsed = ParseEnum<NotificationPreference>(preference);
    if (!parsed) {
        Debug::LogWarning("Trying to parse NotificationPreference: " + preference + ", value doesnt exist in enum");
        return;
    }
    notificationSettings.notificationPreference = *parsed;
    Save();
    AnnounceNotificationSettings();
}

void UserPreferences::ToggleNotificationsOptIn(bool optIn)
{
    // A first answer of false is a change too, because an empty consent differs from it, and is
    // saved.
    if (std::exchange(notificationSettings.pushNotificationsConsent, optIn) != optIn)
        Save();
    AnnounceNotificationSettings();
}

void UserPreferences::AnnounceNotificationSettings() const
{
    AnalyticsController::OnNotificationsSettingsChanged(notificationSettings);
    NotificationsSettingsChange.Raise();
}

void UserPreferences::PermanentRemoveAdsPurchased()
{
    removeAds = true;
    Save();
    AnalyticsController::OnRemoveAdsPurchased(/*adsEnabled=*/false);
}

void UserPreferences::TemporaryRemoveAdsPurchased(int days)
{
    // A running period is extended, not replaced: 10 days left and 7 bought make 17. From 30 days
    // on, whole calendar months are added, so 90 days become three.
    const DateTime start = std::max(DateTime::UtcNow(), tempRemoveAdsDateTimeUTC);
    tempRemoveAdsDateTimeUTC = days < daysPerMonth ? start.AddDays(days) : start.AddMonths(days / daysPerMonth);
    Save();
}

bool UserPreferences::ShouldAskToRate(const std::vector<int>& intervals)
{
    if (rateOurAppSettings.requestMade)
        return false;
    // Differing versions mean the first run after an update: the wait begins anew from today, and
    // the answer stays no for the whole of that run.
    if (LastAppVersionSemantic == AppVersionSemantic && LastSDKVersionSemantic == SDKVersionSemantic)
        return true;

    rateOurAppSettings.lastRequestTimestamp = TodayNumber();
    rateOurAppSettings.SetInterval(intervals);
    Save();
    return false;
}

void UserPreferences::SaveFeedbackBadReview(const QStringList& reasons)
{
    rateOurAppSettings.SetFeedbackBadReview(reasons);
    Save();
}

void UserPreferences::CheckNetworkStatus()
{
    lastNetworkReachability = CurrentNetworkReachability();
    // `value` throws while the history is empty, so `OnLoad` must have run.
    networkReachabilityHistory.value().UpdateValue(*lastNetworkReachability, 1);
    Save();
}

} // namespace Vorlane::UserDataHelpers
