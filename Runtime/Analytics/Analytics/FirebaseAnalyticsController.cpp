/*
 * Passes properties, events and ad revenue to FirebaseManager and logs each of them first.
 * Parameters keep their value types on the way, and ad revenue travels as an ordinary event with
 * extra parameters.
 */
#include "Runtime/Analytics/Analytics/FirebaseAnalyticsController.h"

#include "Platform/Services/Reporting/CloudAnalytics.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"

namespace Vorlane {

Task<> FirebaseAnalyticsController::Initialize()
{
    return FirebaseManager::instance().WaitUntilInitialized();
}

void FirebaseAnalyticsController::SetProperty(const QString& name, const QString& value)
{
    Debug::LogWarning(Format("KTR Property Sent to {0}: {1} with value: [{2}]", Service(), name, value), this);
    FirebaseManager::SetUserProperty(name, value);
}

void FirebaseAnalyticsController::SendEvent(const QString& eventName, const AnalyticsParameters& parameters)
{
    std::vector<AnalyticsParameter> typed;
    for (const AnalyticsEventParamenter& parameter : parameters) {
        // The visitor is generic, so each alternative of the variant is handed on with its own
        // type; a number does not become text.
        std::visit([&](const auto& value) { typed.push_back({GetParameterName(parameter), value}); },
                   parameter.parameterValue());
    }
    Debug::LogWarning(
        Format("KTR Event Sent to Firebase: {0} with parameters: [{1}]", eventName, ParametersToString(parameters)),
        this);
    FirebaseManager::SendEvent(eventName, typed);
}

void FirebaseAnalyticsController::SendAdRevenueEvent(Ads::MediationType mediation, const QString& network,
                                                     double revenue, const QString& currency,
                                                     const AnalyticsParameters& parameters)
{
    using Parameter = AnalyticsEventParamenter;
    using enum VL_Analytics_Parameters;
    // A copy, because the caller's list is constant and four entries are added to it.
    AnalyticsParameters all = parameters;
    // SendEvent lowers the names, so "AD_PLATFORM" arrives as "ad_platform". The values stay as
    // they are, so the platform reads "APPLOVIN" in capitals.
    all.insert(all.end(),
               {Parameter::FromString("AD_PLATFORM", ToString(mediation)), Parameter::FromString(AD_SOURCE, network),
                Parameter::FromDouble(VALUE, revenue), Parameter::FromString(CURRENCY, currency)});
    SendEvent("ad_impression", all);
}

} // namespace Vorlane
