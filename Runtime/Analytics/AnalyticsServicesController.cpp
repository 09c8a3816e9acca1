/*
 * Routes each report from the game to the adapters of the providers that should get it. Initialize
 * takes the routing table and the list of active providers from the settings, then creates and
 * starts the adapters, so it has to run before events can reach anyone. An event's generic name is
 * looked up in the table, the result is narrowed to the active providers, and those with an
 * adapter receive the event. The active list can be replaced later, while adapters once created
 * are kept.
 */
#include "Runtime/Analytics/AnalyticsServicesController.h"

#include "Runtime/Analytics/Analytics/AppsFlyerAnalyticsController.h"
#include "Runtime/Analytics/Analytics/FirebaseAnalyticsController.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Analytics/AnalyticsSettings.h"
#include "Runtime/Analytics/Attribution/AppsFlyerAttributionController.h"
#include "Runtime/Analytics/GameAnalyticsSettings.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserUniqueID.h"

namespace Vorlane {

Task<> AnalyticsServicesController::Initialize()
{
    const AnalyticsSettings& settings = AnalyticsSettings::instance();
    // The game's own table goes in first because merge keeps entries already present: where both
    // tables name the same event, the game's targets win.
    eventTargets = GameAnalyticsSettings::instance().EventTargets();
    eventTargets.merge(settings.EventTargets());
    activeAnalyticsServices = settings.AnalyticsServices();

    if (settings.AttributionService == AttributionService::AppsFlyer) {
        AttributionController = std::make_unique<AppsFlyerAttributionController>();
        co_await AttributionController->Initialize();
        const auto& adapter = AttributionController->AnalyticsController();
        // The attribution service brings its own adapter, already started. Storing it before the
        // call below makes that pass skip the provider instead of creating a second adapter for
        // it. This happens even if the provider is not active; EnabledServices then keeps events
        // from it.
        AnalyticsServices.emplace(adapter->Service(), adapter);
    }
    co_await InitializeAnalyticsServices();
}

void AnalyticsServicesController::UpdateActiveServices(const QStringList& names)
{
    // The new list replaces the old one completely, so an empty one stops all events. Adapters of
    // dropped providers stay in the map, and a provider that returns is not initialized again.
    activeAnalyticsServices.clear();
    for (const QString& name : names) {
        if (const auto service = ParseEnum<AnalyticsService>(name, Qt::CaseInsensitive))
            activeAnalyticsServices.push_back(*service);
        else
            Debug::LogWarning("Unknown analytics service: " + name, this);
    }
    // Not awaited: the new list already governs routing when this method returns, while new
    // adapters may still be starting.
    InitializeAnalyticsServices().Forget();
}

// Can run again after each change of the active list, since it only handles providers that have no
// adapter yet.
Task<> AnalyticsServicesController::InitializeAnalyticsServices()
{
    // A copy, since the cloud may replace the list while an adapter is awaited.
    for (const auto services = activeAnalyticsServices; const AnalyticsService service : services) {
        if (AnalyticsServices.contains(service))
            continue;
        if (const auto adapter = CreateAnalyticsServiceController(service)) {
            // Stored before the await, so that another pass running in the meantime finds the
            // adapter and does not create a duplicate.
            AnalyticsServices.emplace(service, adapter);
            co_await adapter->Initialize();
        }
    }
}

// Null means that the provider has no adapter. It may still stand in the active list, as Amplitude
// can, but AdaptersOf leaves it out.
std::shared_ptr<IAnalyticsServiceController>
AnalyticsServicesController::CreateAnalyticsServiceController(AnalyticsService service)
{
    switch (service) {
    case AnalyticsService::Firebase: return std::make_shared<FirebaseAnalyticsController>();
    case AnalyticsService::Appsflyer: return std::make_shared<AppsFlyerAnalyticsController>();
    default: return nullptr;
    }
}

// The generic name from ToString selects the providers, while nameOf asks each adapter for the
// name to send, so one event can carry a different name at each provider. The log line is written
// even if no provider is selected.
template <class T>
void AnalyticsServicesController::Send(T evt, QString (Adapter::*nameOf)(T) const,
                                       const AnalyticsParameters& parameters)
{
    AnalyticsController::instance().Log(Format("Sending evt {0}", evt));
    for (Adapter* adapter : AdaptersOf(EnabledServices(ToString(evt))))
        adapter->SendEvent((adapter->*nameOf)(evt), AddGenericParams(parameters));
}

void AnalyticsServicesController::SendAdEvent(VL_Analytics_Ad_Event evt, const AnalyticsParameters& parameters)
{
    Send(evt, &Adapter::GetAdEventName, parameters);
}

void AnalyticsServicesController::SendCustomEvent(VL_Analytics_Custom_Event evt, const AnalyticsParameters& parameters)
{
    Send(evt, &Adapter::GetCustomEventName, parameters);
}

void AnalyticsServicesController::SendConversionUAEvent(VL_Analytics_Conversion_UA_Event evt,
                                                        const AnalyticsParameters& parameters)
{
    Send(evt, &Adapter::GetConversionUAEventName, parameters);
}

void AnalyticsServicesController::SendConversionPersonaEvent(VL_Analytics_Conversion_Persona_Event evt,
                                                             const AnalyticsParameters& parameters)
{
    Send(evt, &Adapter::GetConversionPersonaEventName, parameters);
}

void AnalyticsServicesController::SendConversionLifecycleEvent(VL_Analytics_Conversion_Lifecycle_Event evt,
                                                               const AnalyticsParameters& parameters)
{
    Send(evt, &Adapter::GetConversionLifecycleEventName, parameters);
}

void AnalyticsServicesController::SendConversionRetentionEvent(VL_Analytics_Conversion_Retention_Event evt,
                                                               const AnalyticsParameters& parameters)
{
    Send(evt, &Adapter::GetConversionRetentionEventName, parameters);
}

// No list in AnalyticsSettings is keyed by this enum, so the targets of these events have to come
// from GameAnalyticsSettings.
void AnalyticsServicesController::SendGameEvent(GM_Analytics_Event evt, const AnalyticsParameters& parameters)
{
    Send(evt, &Adapter::GetGameEventName, parameters);
}

// Routes by genericName but sends name unchanged, without asking the adapters for a name of their
// own. With name "Level_5" and genericName "Round_End", the providers configured for Round_End
// receive "Level_5".
void AnalyticsServicesController::SendUnderName(const QString& name, const QString& genericName,
                                                const AnalyticsParameters& parameters)
{
    AnalyticsController::instance().Log("Sending evt " + name);
    for (Adapter* adapter : AdaptersOf(EnabledServices(genericName)))
        adapter->SendEvent(name, AddGenericParams(parameters));
}

void AnalyticsServicesController::SendAdRevenueEvent(Ads::MediationType mediation, const QString& network,
                                                     double revenue, const QString& currency,
                                                     const AnalyticsParameters& parameters)
{
    AnalyticsController::instance().Log("Sending ad revenue evt");
    // Shares the routing entry of Ad_Revenue_Paid, but goes through a separate adapter method that
    // takes the amount and currency as typed values.
    for (Adapter* adapter : AdaptersOf(EnabledServices(ToString(VL_Analytics_Ad_Event::Ad_Revenue_Paid))))
        adapter->SendAdRevenueEvent(mediation, network, revenue, currency, AddGenericParams(parameters));
}

void AnalyticsServicesController::SetProperty(VL_Analytics_Property property, const QString& value)
{
    AnalyticsController::instance().Log(Format("Sending prop {0}", property));
    auto targets = AnalyticsSettings::instance().PropertyTargets();
    // The targets are built anew on each call, unlike the event table, which is filled once in
    // Initialize. For a property without an entry, operator[] yields an empty list and nothing is
    // sent.
    for (Adapter* adapter : AdaptersOf(targets[property]))
        adapter->SetProperty(ToString(property), value);
}

// Keeps the configured order. If an event targets Firebase and Appsflyer but only Firebase is
// active, the result is Firebase alone; a name without an entry gives an empty list. Counting in
// the active list means that a provider listed there twice still gets the event once.
std::vector<AnalyticsService> AnalyticsServicesController::EnabledServices(const QString& eventName) const
{
    std::vector<AnalyticsService> services;
    if (const auto targets = eventTargets.find(eventName); targets != eventTargets.end()) {
        std::ranges::copy_if(targets->second, std::back_inserter(services), [this](AnalyticsService service) {
            return std::ranges::count(activeAnalyticsServices, service) > 0;
        });
    }
    return services;
}

// The pointers are borrowed; the map keeps ownership.
std::vector<IAnalyticsServiceController*>
AnalyticsServicesController::AdaptersOf(const std::vector<AnalyticsService>& services) const
{
    std::vector<Adapter*> adapters;
    for (const AnalyticsService service : services) {
        if (const auto adapter = AnalyticsServices.find(service); adapter != AnalyticsServices.end())
            adapters.push_back(adapter->second.get());
    }
    return adapters;
}

// Read afresh for each delivery, so a change of the ids or of debug mode shows in the next one.
// The debug flag also travels as text.
AnalyticsParameters AnalyticsServicesController::GenericParameters()
{
    using enum VL_Analytics_Parameters;
    return {
        AnalyticsEventParamenter::FromString(KTR_ID, UserData::uniqueId().KTRID),
        AnalyticsEventParamenter::FromString(AF_ID, AppsFlyerManager::AppsFlyerId()),
        AnalyticsEventParamenter::FromString(DEBUG_MODE, Format("{0}", DebugController::IsDebugActive())),
    };
}

std::map<QString, QString> AnalyticsServicesController::GenericParametersDict()
{
    std::map<QString, QString> texts;
    for (const AnalyticsEventParamenter& parameter : GenericParameters())
        texts.emplace(parameter.NameText().toLower(), parameter.ValueText());
    return texts;
}

// Works on its own copy, so each adapter gets a separate list and the caller's stays unchanged.
// The generic parameters come last and replace nothing: a KTR_ID passed by the caller would remain
// beside the generic one.
AnalyticsParameters AnalyticsServicesController::AddGenericParams(AnalyticsParameters parameters)
{
    std::ranges::move(GenericParameters(), std::back_inserter(parameters));
    return parameters;
}

} // namespace Vorlane
