#include "Runtime/Analytics/AnalyticsController.h"

#include "Platform/Engine/Log.h"
#include "Runtime/Analytics/AnalyticsData.h"
#include "Runtime/Analytics/AnalyticsServicesController.h"
#include "Runtime/Analytics/GameAnalyticsSettings.h"
#include "Runtime/Misc/Utilities/DeviceDates.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"

// The service's life cycle and its cache. The reports are in AnalyticsReports.cpp.

namespace Vorlane {

namespace {

using Property = VL_Analytics_Property;

} // namespace

AnalyticsController::AnalyticsController() : controller(std::make_unique<AnalyticsServicesController>()) {}

AnalyticsController::~AnalyticsController() = default;

Task<> AnalyticsController::SetupInternal()
{
    CreateEvents();
    LoadConfigs();
    return Completed();
}

void AnalyticsController::CreateEvents()
{
    if (!data)
        data = std::make_unique<AnalyticsData>(*controller);
}

AnalyticsData& AnalyticsController::Catalogue()
{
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
        StartReporting();
    } catch (...) {
        FlushCache();
        throw;
    }
    FlushCache();
}

void AnalyticsController::StartReporting()
{
    SetPropertyInternal(Property::AB_Test_Group,
                        RemoteConfigController::GetRCValueStr(RCVorlaneInternal::RCVL_ABTEST_GROUP));
}

void AnalyticsController::SendInstallVersion(const QString& appInstallVersion)
{
    SetPropertyInternal(Property::Install_Date, DeviceDateText(DateTime::UtcNow()));
    SetPropertyInternal(Property::First_Install_Version, appInstallVersion);
}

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
    CachedEvents.emplace_back(&event, std::move(eventData));
}

void AnalyticsController::CacheProperty(VL_Analytics_Property property, const QString& value)
{
    const auto cached = std::ranges::find(CachedProperties, property, [](const auto& each) { return each.first; });
    if (cached != CachedProperties.end())
        cached->second = value;
    else
        CachedProperties.emplace_back(property, value);
}

// A report that a provider refuses must not take those behind it along.
void AnalyticsController::FlushCache()
{
    caching = false;
    for (const auto& [event, eventData] : std::exchange(CachedEvents, {}))
        Platform::Log::Guard([&] { event->SendEvent(eventData); });
    for (const auto& [property, value] : std::exchange(CachedProperties, {}))
        Platform::Log::Guard([&] { controller->SetProperty(property, value); });
}

} // namespace Vorlane
