#pragma once

#include "Platform/Data/TimeSpan.h"
#include "Runtime/Analytics/AnalyticsEvent.h"
#include "Runtime/BaseService.h"
#include "Runtime/Game/Condition.h"

#include <QStringList>

#include <memory>

namespace Vorlane {

namespace Ads {
enum class MediationType;
}

namespace Customization {
struct CustomizationCategory;
}

class AnalyticsData;
class AnalyticsServicesController;
struct NotificationData;

namespace UserDataHelpers {
struct PushNotificationSettings;
}

/// How many games started in a week make a player engaged, and highly engaged.
struct EngagementConfig {
    int EngagedGamesStartedCount = 5;
    int EngagedHighGamesStartedCount = 9;

    QString ToString() const
    {
        return Format("EngagementConfig (Engaged[{0}] - EngagedHigh[{1}])", EngagedGamesStartedCount,
                      EngagedHighGamesStartedCount);
    }

    RECORD_FIELDS(EngagedGamesStartedCount, EngagedHighGamesStartedCount)
};

/// The one facade through which the app reports to analytics.
///
/// A report may be made at any time. Until the providers are up it waits in a cache, which is then sent in order.
class AnalyticsController : public BaseService<AnalyticsController> {
public:
    AnalyticsController();
    ~AnalyticsController() override;

    // Games

    /// `won` is above 0 for a win, below 0 for a loss and 0 for a draw.
    static void OnGameFlow(VL_Analytics_GameFlow step, const QString& mode, int aiLevel, std::optional<int> winRatio,
                           std::optional<int> gameID, std::optional<int> roundId, std::optional<int> score,
                           std::optional<int> won);
    /// A limited event is dropped once the remote limit condition holds.
    static void SendGameEvent(GM_Analytics_Event evt);
    static void OnCheatUsed(const QString& cheatName, int vcValue);

    // Ads and money

    static void OnAdClicked(VL_Analytics_Ad_Type ad, int clickCount, const QString& placement);
    static void OnAdViewed(VL_Analytics_Ad_Type ad, int impressionCount, const QString& placement);
    static void OnRewardedVideoRequested(const QString& contentType, const QString& content);
    /// Neither counted nor cached.
    static void OnAdRevenuePaid(Ads::MediationType mediation, const QString& network, double revenue,
                                const QString& currency, const QString& adUnit, const QString& adFormat);
    static void OnGemsSpent(const QString& contentType, const QString& content, int amount);
    static void OnPurchaseValidated(const QString& currency, const QString& revenue, const QString& contentID,
                                    const QString& contentType, int quantity);
    static void OnRemoveAdsPurchased(bool adsEnabled);
    static void OnAppCrossPromoViewed(const QString& appName);
    static void OnFeatureCrossPromoViewed(const QString& featureName);
    static void OnAppCrossPromoClicked(const QString& appName);

    // Customization

    static void OnCustomizationChanged(const QString& category, const QString& variant, int gemValue);
    static void OnMusicChanged(const Customization::CustomizationCategory& option);
    static void OnBackgroundChanged(const Customization::CustomizationCategory& option);
    static void OnCustomPiecesChanged(const Customization::CustomizationCategory& option);

    // The player's way through the app

    static void OnVorlaneInitialized(TimeSpan duration);
    /// `origin` is empty for the first screen.
    static void OnScreenViewed(const QString& origin, const QString& screenName, int count, TimeSpan loadDuration);
    static void OnConsentOptIn(bool consent, const QString& policy);
    static void OnIDFAConsentResult(bool consented);
    /// `droppedAt` is empty for a tutorial that was played to its end.
    static void OnTutorialCompleted(const QString& tutorial, const QString& droppedAt);
    static void OnOnboardingComplete();
    static void OnRateOurAppSubmited(int rateValue, int maxRate, const std::optional<QString>& content);
    static void OnInviteSent(const QString& origin);
    static void OnAppOpenendThroughNotification(const std::optional<NotificationData>& notificationData);
    static void OnNotificationsSettingsChanged(const UserDataHelpers::PushNotificationSettings& notificationSettings);

    // For the statistics

    static void OnPersonnaConversion(VL_Analytics_Persona persona);
    static void OnPersonnaChanged(VL_Analytics_Persona maxPersona);
    static int EngagedGamesStartedCount() { return instance().engagementConfig.EngagedGamesStartedCount; }
    static int EngagedHighGamesStartedCount() { return instance().engagementConfig.EngagedHighGamesStartedCount; }

    /// Null for a value that is no member of the enum.
    static const AnalyticsEvent<VL_Analytics_Custom_Event>* GetCustomEvent(VL_Analytics_Custom_Event evt);

    /// A developer's tool: raises every event of the framework, without parameters.
    static void SendAllEvents();

    /// Hands an event to its providers under another name at once: not counted, not cached, whether or not the
    /// providers are up.
    template <class T>
    static void SendDynamicEvent(const QString& dynamicEvent, T genericEvt, const AnalyticsParameters& parameters);

protected:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;

private:
    template <class T>
    friend class AnalyticsEvent;
    friend class DerivedEvents;

    static AnalyticsData& Catalogue();
    static void SetPropertyInternal(VL_Analytics_Property property, const QString& value);
    static void SendRateEvent(int rateValue, int maxRate, const std::optional<QString>& content);

    void CacheEvent(IAnalyticsEvent& event, AnalyticsEventData eventData);
    void CacheProperty(VL_Analytics_Property property, const QString& value);
    /// Hands on what waited, in order, and stops caching. A report that a provider refuses is logged, and does not
    /// take those behind it along.
    void FlushCache();
    void SendCachedEvents();
    void SetCachedProperties();

    void CreateEvents();
    void LoadConfigs();
    bool IsGameEventLimited(GM_Analytics_Event evt) const;

    void StartReporting();
    static void SetABTestGroupProperty();
    static void OnAppOpened();
    static void SetDefaultProperties();
    static void SetUniqueIdsProperties();
    static void SeDevModeProperty();
    static void SendInstallVersion(const QString& appInstallVersion);

    Task<> OnFirestoreReady();
    Task<> UpdateEventsWithSuffix();
    Task<> UpdateScreenViewsBlacklist();
    Task<> UpdateActiveServices();

    std::unique_ptr<AnalyticsServicesController> controller;
    std::unique_ptr<AnalyticsData> data;
    EngagementConfig engagementConfig;
    std::optional<Condition> limitedGameEventCondition;
    QStringList ScreenViewBlacklist;

    bool caching = true;
    std::vector<std::pair<IAnalyticsEvent*, AnalyticsEventData>> CachedEvents;
    std::vector<std::pair<VL_Analytics_Property, QString>> CachedProperties;
};

} // namespace Vorlane
