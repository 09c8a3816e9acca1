/*
 * Passes events and ad revenue to AppsFlyerManager with every parameter turned into text. Names
 * with a counterpart at the provider get their "af_" form, and the rest fall back to the
 * lower-case names of the base class. ToTexts does the conversion for both kinds of report and
 * refuses a list in which two names coincide.
 */
#include "Runtime/Analytics/Analytics/AppsFlyerAnalyticsController.h"

#include "Platform/Services/Reporting/Attribution.h"
#include "Runtime/Bridges/AppsFlyer/AppsFlyerManager.h"

namespace Vorlane {

Task<> AppsFlyerAnalyticsController::Initialize()
{
    return AppsFlyerManager::instance().WaitUntilInitialized();
}

void AppsFlyerAnalyticsController::SendEvent(const QString& eventName, const AnalyticsParameters& parameters)
{
    // ToTexts runs first, so a name clash throws before anything is sent or logged.
    AppsFlyerManager::SendEvent(eventName, ToTexts(parameters));
    Debug::Log(Format("KTR Event Sent to {0}: {1} with parameters: [{2}]", Service(), eventName,
                      ParametersToString(parameters)),
               this);
}

void AppsFlyerAnalyticsController::SendAdRevenueEvent(Ads::MediationType mediation, const QString& network,
                                                      double revenue, const QString& currency,
                                                      const AnalyticsParameters& parameters)
{
    // Revenue from any other mediation is dropped without a log entry, since the mediation's name
    // in the report is fixed.
    if (mediation == Ads::MediationType::APPLOVIN)
        AppsFlyerManager::LogAdRevenue({network, "applovin_max", revenue, currency, ToTexts(parameters)});
}

QString AppsFlyerAnalyticsController::GetAdEventName(VL_Analytics_Ad_Event evt) const
{
    // Ad_View goes out as "af_ad_view", while an event without a case here keeps its plain
    // lower-case name.
    switch (evt) {
    case VL_Analytics_Ad_Event::Ad_View: return "af_ad_view";
    case VL_Analytics_Ad_Event::Ad_Click: return "af_ad_click";
    default: return WireName(evt);
    }
}

QString AppsFlyerAnalyticsController::GetCustomEventName(VL_Analytics_Custom_Event evt) const
{
    using enum VL_Analytics_Custom_Event;
    switch (evt) {
    case Tutorial_Completion: return "af_tutorial_completion";
    case Invite_Send: return "af_invite";
    case Rate: return "af_rate";
    case Purchase: return "af_purchase";
    case Notification_Open: return "af_opened_from_push_notification";
    case Spent_Gems: return "af_spent_credits";
    default: return WireName(evt);
    }
}

// Reached through GetParameterName, and only for parameters with a known name.
QString AppsFlyerAnalyticsController::GetParameterNameInternal(VL_Analytics_Parameters parameter) const
{
    using enum VL_Analytics_Parameters;
    switch (parameter) {
    case CURRENCY: return "af_currency";
    case REVENUE: return "af_revenue";
    case CONTENT_TYPE: return "af_content_type";
    case CONTENT_ID: return "af_content_id";
    case RATE: return "af_rating_value";
    case MAX_RATE: return "af_max_rating_value";
    case PRICE: return "af_price";
    default: return WireName(parameter);
    }
}

std::map<QString, QString> AppsFlyerAnalyticsController::ToTexts(const AnalyticsParameters& parameters) const
{
    std::map<QString, QString> texts;
    for (const AnalyticsEventParamenter& parameter : parameters) {
        const QString name = GetParameterName(parameter);
        // A map would silently keep the first of two equal names, so the clash is raised instead.
        // Names are compared after translation: REVENUE becomes "af_revenue", and so does a
        // free-text name "AF_REVENUE".
        if (!texts.emplace(name, parameter.ValueText()).second)
            throw std::invalid_argument("Two analytics parameters are named " + name.toStdString());
    }
    return texts;
}

} // namespace Vorlane
