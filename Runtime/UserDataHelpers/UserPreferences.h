#pragma once

#include "Platform/Device/NetworkReachability.h"
#include "Platform/Engine/Event.h"
#include "Runtime/Files/SaveableUserProperty.h"
#include "Runtime/Misc/Utilities/SemanticVersion.h"
#include "Runtime/Rating/RateOurAppSettings.h"
#include "Runtime/Statistics/ItemWithHistory.h"
#include "Runtime/UserDataHelpers/PushNotificationSettings.h"

#include <QStringList>

namespace Vorlane::UserDataHelpers {

/// The file "Prefs": the versions that have run here, and the player's state for notifications, ads and rating.
class UserPreferences : public SaveableUserProperty<UserPreferences> {
public:
    /// Makes the stored versions those of the previous launch, and stores the current ones.
    void Initialize(bool newInstall);

    /// Takes the name of a `NotificationPreference`; any other text is logged and changes nothing.
    void ChangeNotificationPreference(const QString& preference);
    void ToggleNotificationsOptIn(bool optIn);
    static inline Event<> NotificationsSettingsChange;

    void PermanentRemoveAdsPurchased();
    /// Extends a running period. From 30 days on, each full 30 count as a calendar month.
    void TemporaryRemoveAdsPurchased(int days);

    /// The first launch after an update restarts the schedule and answers false.
    bool ShouldAskToRate(const std::vector<int>& intervals);
    bool ShouldTriggerRateOurAppPopup(const std::vector<int>& intervals)
    {
        return rateOurAppSettings.ShouldTrigger(intervals);
    }
    void SaveFeedbackBadReview(const QStringList& reasons);

    /// Counts the current reachability for today.
    void CheckNetworkStatus();
    QString GetLegacyUsername() const { return Username; }

    void OnCreated() override;
    void OnLoad() override;

    RECORD_FIELDS(LastAppVersion, LastAppVersionSemantic, LastSDKVersion, LastSDKVersionSemantic, SDKInstallVersion,
                  SDKInstallVersionSemantic, SDKVersion, SDKVersionSemantic, AppVersion, AppVersionSemantic,
                  AppInstallVersion, AppInstallVersionSemantic, lastNetworkReachability, Username, playfabPlayerId,
                  networkReachabilityHistory, notificationSettings, removeAds, tempRemoveAdsDateTimeUTC,
                  rateOurAppSettings, objectFile)

    // Files of older builds may lack the optional versions and the history; loading fills them in.
    std::optional<SemanticVersion> LastAppVersionSemantic;
    std::optional<SemanticVersion> LastSDKVersionSemantic;
    std::optional<SemanticVersion> SDKInstallVersionSemantic;
    std::optional<SemanticVersion> SDKVersionSemantic;
    std::optional<SemanticVersion> AppVersionSemantic;
    QString AppInstallVersion;
    std::optional<SemanticVersion> AppInstallVersionSemantic;
    std::optional<NetworkReachability> lastNetworkReachability;
    std::optional<ItemWithHistory<NetworkReachability>> networkReachabilityHistory;
    QString playfabPlayerId;
    PushNotificationSettings notificationSettings;
    bool removeAds = false;
    /// Ads are off until then.
    DateTime tempRemoveAdsDateTimeUTC;
    Rating::RateOurAppSettings rateOurAppSettings;

private:
    void AnnounceNotificationSettings() const;

    // Only older builds wrote these.
    int LastAppVersion = 0;
    int LastSDKVersion = 0;
    int SDKInstallVersion = 0;
    int SDKVersion = 0;
    int AppVersion = 0;
    QString Username;
};

} // namespace Vorlane::UserDataHelpers
