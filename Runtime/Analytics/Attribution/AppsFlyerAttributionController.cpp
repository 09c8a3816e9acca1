/*
 * Starts the AppsFlyer adapter and then listens for the service's callbacks. Successful conversion
 * data is reduced to the tracked keys and raised as an event; the other three callbacks are only
 * logged.
 */
#include "Runtime/Analytics/Attribution/AppsFlyerAttributionController.h"

#include "Platform/Data/Json.h"
#include "Platform/Services/Reporting/Attribution.h"
#include "Platform/Services/Services.h"
#include "Runtime/Analytics/Analytics/AppsFlyerAnalyticsController.h"

namespace Vorlane {

namespace {

// Looked up at the top level of the conversion data. Each key added here becomes a segment filter,
// or a warning when the data lacks it.
constexpr std::array appsflyerConversionKeysToTrack{
    "af_status",
    "media_source",
    "af_siteid",
    "af_keywords",
    "agency",
    "is_first_launch",
    "campaign_id",
    "adset_id",
    "ad_id",
    "orig_cost",
    "retargeting_conversion_type",
    "af_message",
};

void LogCallback(const QString& name, const QString& text)
{
    Services::Get<Attribution>().DebugLog(name, text);
}

} // namespace

AppsFlyerAttributionController::AppsFlyerAttributionController()
    : AAttributionServiceController(std::make_shared<AppsFlyerAnalyticsController>())
{
}

Task<> AppsFlyerAttributionController::Initialize()
{
    co_await AAttributionServiceController::Initialize();
    // Registered after the adapter has started, so this object receives no conversion data before
    // then.
    AppsFlyerManager::SetConversionDataCallbackListener(this);
}

void AppsFlyerAttributionController::onConversionDataSuccess(const QString& conversionData)
{
    LogCallback("[AppsFlyer] onConversionDataSuccess", conversionData);
    ConversionDataSuccessAction.Raise(GetAppsflyerSegmentFilters(conversionData));
}

void AppsFlyerAttributionController::onConversionDataFail(const QString& error)
{
    LogCallback("[AppsFlyer] onConversionDataFail", error);
}

void AppsFlyerAttributionController::onAppOpenAttribution(const QString& attributionData)
{
    LogCallback("[AppsFlyer] onAppOpenAttribution", attributionData);
}

void AppsFlyerAttributionController::onAppOpenAttributionFailure(const QString& error)
{
    LogCallback("[AppsFlyer] onAppOpenAttributionFailure", error);
}

AppsFlyerAttributionController::SegmentFilters
AppsFlyerAttributionController::GetAppsflyerSegmentFilters(const QString& conversionData) const
{
    using Values = std::map<QString, RawJson>;
    // Data that cannot be parsed counts as empty: every key is warned about, and listeners still
    // get the event, with no filters.
    const Values values = TryFromJson<Values>(conversionData).value_or(Values());
    SegmentFilters filters;
    // From {"af_status":"Organic","ad_id":7} come the filters af_status = "Organic", quotes
    // included, and ad_id = 7, plus warnings for the ten other keys.
    for (const char* key : appsflyerConversionKeysToTrack) {
        if (const auto value = values.find(key); value != values.end())
            filters.emplace(key, ToJson(value->second));
        else
            Debug::LogWarning(Format("Segment Filter {0} not found in conversionDataDictionary", key), this);
    }
    return filters;
}

} // namespace Vorlane
