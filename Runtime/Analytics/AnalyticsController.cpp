/*
 * Runs the analytics service from its setup to the first reports of a session and holds back what
 * comes too early. SetupInternal builds the event catalogue and reads the configuration;
 * InitializeInternal waits for the providers and lets StartReporting set the user properties.
 * While caching is on, properties set through SetPropertyInternal collect in a list, which
 * FlushCache sends once the start has succeeded or failed. Lists from the cloud database adjust
 * events, screens and providers later, whenever they arrive.
 */
#include "Runtime/Analytics/AnalyticsController.h"

#include "Platform/Engine/Log.h"
#include "Platform/Services/Cloud/DocumentDatabase.h"
#include "Runtime/Analytics/AnalyticsData.h"
#include "Runtime/Analytics/AnalyticsServicesController.h"
#include "Runtime/Analytics/DerivedEvents.h"
#include "Runtime/Analytics/GameAnalyticsSettings.h"
#include "Runtime/Bridges/AppsFlyer/AppsFlyerManager.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/Misc/Utilities/DeviceDates.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/UserDataHelpers/UserUniqueID.h"

// The service's life cycle and its cache. The reports are in AnalyticsReports.cpp.

namespace Vorlane {

namespace {

using Property = VL_Analytics_Property;

constexpr auto ANALYTICS_COLLECTION = "analytics";
constexpr auto SUFFIX_DOCUMENT = "event_with_suffix";
constexpr auto SCREENVIEW_BLACKLIST_DOCUMENT = "screenview_blacklist";
constexpr auto SERVICE_DOCUMENT = "active_services";

// The texts are taken by value, so the coroutine owns them while it is suspended. An empty
// optional tells the callers to keep what they have.
Task<std::optional<QStringList>> ReadCloudList(QString document, QString field)
{
    const DocumentSnapshot snapshot =
        co_await FirebaseManager::ProjectFirestore().Collection(ANALYTICS_COLLECTION).Document(document).Get();
    co_return snapshot.TextList(field);
}

} // namespace

AnalyticsController::AnalyticsController() : controller(std::make_unique<AnalyticsServicesController>()) {}

// Both owned types are complete in this file, which their unique_ptr members need in order to
// delete them.
AnalyticsController::~AnalyticsController() = default;

Task<> AnalyticsController::SetupInternal()
{
    CreateEvents();
    LoadConfigs();
    return Completed();
}

void AnalyticsController::CreateEvents()
{
    // Built once only: a second catalogue would invalidate the references that Catalogue has
    // handed out. The controller exists since the constructor, so it can be passed on here.
    if (!data)
        data = std::make_unique<AnalyticsData>(*controller);
}

AnalyticsData& AnalyticsController::Catalogue()
{
    // Makes the catalogue available even to a caller that comes before SetupInternal.
    instance().CreateEvents();
    return *instance().data;
}

void AnalyticsController::LoadConfigs()
{
    using enum RCVorlaneInternal;
    engagementConfig = RemoteConfigController::GetRCValueForObject<EngagementConfig>(RCVL_ENGAGEMENT);
    limitedGameEventCondition = RemoteConfigController::GetRCValueForObject(
        RCVL_GAME_EVENT_LIMIT_CONDITION, Condition{ConditionType::GAMESTAT, "GamesPlayed", "100"});
}

Task<> AnalyticsController::InitializeInternal()
{
    try {
        co_await controller->Initialize();
        // Runs before the flush, so the properties it sets while caching is on replace older
        // cached values and go out together with the rest.
        StartReporting();
    } catch (...) {
        // A failed start ends the caching as well, or the lists would keep growing for the whole
        // run. The exception still reaches the caller.
        FlushCache();
        throw;
    }
    FlushCache();
}

void AnalyticsController::StartReporting()
{
    SetABTestGroupProperty();
    // Not awaited, so a slow cloud database does not hold up the reports below.
    OnFirestoreReady().Forget();
    // The fixed defaults are for the first open only; on a later start they would overwrite what
    // the player has chosen since. Both branches set the ids and the developer mode.
    if (UserData::userStats().IsFirstOpenEver()) {
        SetDefaultProperties();
    } else {
        SetUniqueIdsProperties();
        SeDevModeProperty();
    }
    UserDataHelpers::UserStatistics::OnPlayerLifecycleChanged.Subscribe(this, &DerivedEvents::OnKTRLifecycleChanged);
    UserDataHelpers::UserStatistics::OnPlayerEngagementChanged.Subscribe(this, &DerivedEvents::OnKTREngagementChanged);
    OnAppOpened();
    DerivedEvents::CheckPersonas();
}

void AnalyticsController::SetABTestGroupProperty()
{
    SetPropertyInternal(Property::AB_Test_Group,
                        RemoteConfigController::GetRCValueStr(RCVorlaneInternal::RCVL_ABTEST_GROUP));
}

void AnalyticsController::OnAppOpened()
{
    const auto& stats = UserData::userStats();
    SetPropertyInternal(Property::Last_Open_Date, DeviceDateTimeText(stats.previousAppActive_UTC));
    // The first argument is the distance between today's stamp and that of the first day, so it is
    // 0 when the two are equal.
    DerivedEvents::HandleRetention(stats.todayTimestamp - stats.firstDayAppOpenedTimestamp, stats.IsFirstDailySession);
}

void AnalyticsController::SetDefaultProperties()
{
    const auto& stats = UserData::userStats();
    SetUniqueIdsProperties();
    SetPropertyInternal(Property::KTR_Lifecycle_Segment, ToString(stats.playerLifecycle()));
    SetPropertyInternal(Property::KTR_Engagement_Segment, ToString(stats.playerEngagement()));
    SetPropertyInternal(Property::KTR_Main_Persona, ToString(stats.maxPersona()));
    // Without a stored install version, a default-constructed SemanticVersion is sent.
    SendInstallVersion(UserData::preferences().AppInstallVersionSemantic.value_or(SemanticVersion()).ToString());
    SetPropertyInternal(Property::Ads_Enabled, "true");
    for (const Property choice : {Property::Music, Property::Background, Property::CustomPiece})
        SetPropertyInternal(choice, "default");
    SetPropertyInternal(Property::Notification_Preference, "Morning");
    SetPropertyInternal(Property::Onboarding_IDFA_Authorized, "false");
    SeDevModeProperty();
}

void AnalyticsController::SetUniqueIdsProperties()
{
    SetPropertyInternal(Property::KTR_ID, UserData::uniqueId().KTRID);
    SetPropertyInternal(Property::Appsflyer_User_ID, AppsFlyerManager::AppsFlyerId());
}

void AnalyticsController::SeDevModeProperty()
{
    SetPropertyInternal(Property::DEV_MODE_ENABLED, DebugController::IsDebugActive() ? "True" : "False");
}

void AnalyticsController::SendInstallVersion(const QString& appInstallVersion)
{
    // Takes the present moment as the install date, which holds only on the first open.
    // SetDefaultProperties, the caller here, runs only then.
    SetPropertyInternal(Property::Install_Date, DeviceDateText(DateTime::UtcNow()));
    SetPropertyInternal(Property::First_Install_Version, appInstallVersion);
}

Task<> AnalyticsController::OnFirestoreReady()
{
    // The reads below go through FirebaseManager, so they have to wait for it.
    co_await FirebaseManager::instance().WaitUntilInitialized();
    SeDevModeProperty();
    // The three updates are started without waiting for one another, so a slow read delays only
    // its own list.
    UpdateEventsWithSuffix().Forget();
    UpdateScreenViewsBlacklist().Forget();
    UpdateActiveServices().Forget();
}

Task<> AnalyticsController::UpdateEventsWithSuffix()
{
    // Without a list the catalogue stays as it was built.
    if (const auto events = co_await ReadCloudList(SUFFIX_DOCUMENT, "events"))
        data->RefreshEventWithSuffix(*events);
}

Task<> AnalyticsController::UpdateScreenViewsBlacklist()
{
    // The cloud list replaces the old one and is not merged with it, so a present but empty list
    // clears the blacklist.
    if (const auto screens = co_await ReadCloudList(SCREENVIEW_BLACKLIST_DOCUMENT, "screenviews"))
        ScreenViewBlacklist = *screens;
}

Task<> AnalyticsController::UpdateActiveServices()
{
    if (const auto services = co_await ReadCloudList(SERVICE_DOCUMENT, "services"))
        controller->UpdateActiveServices(*services);
}

// Goes straight to the services and does not consult caching.
template <class T>
void AnalyticsController::SendDynamicEvent(const QString& dynamicEvent, T genericEvt,
                                           const AnalyticsParameters& parameters)
{
    instance().controller->SendDynamicEvent(dynamicEvent, genericEvt, parameters);
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A new event enum needs its own line.
template void AnalyticsController::SendDynamicEvent(const QString&, VL_Analytics_Ad_Event, const AnalyticsParameters&);
template void AnalyticsController::SendDynamicEvent(const QString&, VL_Analytics_Custom_Event,
                                                    const AnalyticsParameters&);
template void AnalyticsController::SendDynamicEvent(const QString&, VL_Analytics_Conversion_UA_Event,
                                                    const AnalyticsParameters&);
template void AnalyticsController::SendDynamicEvent(const QString&, VL_Analytics_Conversion_Persona_Event,
                                                    const AnalyticsParameters&);
template void AnalyticsController::SendDynamicEvent(const QString&, VL_Analytics_Conversion_Lifecycle_Event,
                                                    const AnalyticsParameters&);
template void AnalyticsController::SendDynamicEvent(const QString&, VL_Analytics_Conversion_Retention_Event,
                                                    const AnalyticsParameters&);
template void AnalyticsController::SendDynamicEvent(const QString&, GM_Analytics_Event, const AnalyticsParameters&);

// An event is held back only when its configuration marks it as limited and the remote condition
// holds. An event without an entry is never limited, and without a condition none is.
bool AnalyticsController::IsGameEventLimited(GM_Analytics_Event evt) const
{
    const auto& configs = GameAnalyticsSettings::instance().gameEventConfigs;
    const auto config = std::ranges::find(configs, evt, &AnalyticsEventConfig<GM_Analytics_Event>::Event);
    const bool limited = config != configs.end() && config->Limited;
    const bool reached = limitedGameEventCondition && limitedGameEventCondition->IsValid();
    Log(Format("evt {0} limited ? {1}", evt, limited));
    Log(Format("game evt limit ? reached ? : {0} / {1}", limitedGameEventCondition.has_value(), reached));
    return limited && reached;
}

void AnalyticsController::SetPropertyInternal(VL_Analytics_Property property, const QString& value)
{
    // Always works on the shared instance, so the cache and the flag are the same for every
    // caller.
    AnalyticsController& self = instance();
    if (self.caching) {
        self.Log(Format("Service is not initialized. [{0}] set delayed...", property));
        self.CacheProperty(property, value);
    } else {
        self.controller->SetProperty(property, value);
    }
}

void AnalyticsController::CacheEvent(IAnalyticsEvent& event, AnalyticsEventData eventData)
{
    // Only the address of the event is kept, so the event must outlive the wait; its data is moved
    // into the entry. Repeated events are all kept, in order.
    CachedEvents.emplace_back(&event, std::move(eventData));
}

void AnalyticsController::CacheProperty(VL_Analytics_Property property, const QString& value)
{
    // One entry per property, since only the latest value matters. If Music is set to "default"
    // and then to another value, only the second is sent, from the first one's place in the list.
    const auto cached = std::ranges::find(CachedProperties, property, [](const auto& each) { return each.first; });
    if (cached != CachedProperties.end())
        cached->second = value;
    else
        CachedProperties.emplace_back(property, value);
}

void AnalyticsController::FlushCache()
{
    // Cleared before the lists are sent, so a property set during the flush goes directly to the
    // services and is not left behind in the cache.
    caching = false;
    SendCachedEvents();
    SetCachedProperties();
}

void AnalyticsController::SendCachedEvents()
{
    // The exchange empties the member first, so the loop walks a list of its own that later
    // additions cannot disturb, and a second flush does not send the same events again.
    for (const auto& cached : std::exchange(CachedEvents, {}))
        Platform::Log::Guard([&] { cached.first->SendEvent(cached.second); });
}

void AnalyticsController::SetCachedProperties()
{
    // Goes to the controller directly, as the values have already been through
    // SetPropertyInternal.
    for (const auto& cached : std::exchange(CachedProperties, {}))
        Platform::Log::Guard([&] { controller->SetProperty(cached.first, cached.second); });
}

} // namespace Vorlane
