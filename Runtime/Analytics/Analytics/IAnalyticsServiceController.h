/*
 * Sets out what the analytics code needs from a provider: a start that can be awaited, three kinds
 * of report, and the provider's own names for events.
 */
#pragma once

#include "Platform/Engine/Task.h"
#include "Runtime/Ads/Mediation/MediationType.h"
#include "Runtime/Analytics/AnalyticsEventParamenter.h"
#include "Runtime/Analytics/AnalyticsService.h"

namespace Vorlane {

/// The adapter of one analytics provider.
class IAnalyticsServiceController {
public:
    virtual ~IAnalyticsServiceController() = default;

    virtual AnalyticsService Service() const = 0;
    /// Ends when the provider can take events.
    virtual Task<> Initialize() = 0;

    // An adapter whose provider has no user properties may ignore the call.
    virtual void SetProperty(const QString& name, const QString& value) = 0;
    // The adapters send eventName unchanged, so it has to come from the name methods below.
    // Parameter names are translated by the adapter itself.
    virtual void SendEvent(const QString& eventName, const AnalyticsParameters& parameters) = 0;
    // Kept apart from SendEvent because providers take revenue differently, as a call of its own
    // or as a plain event.
    virtual void SendAdRevenueEvent(Ads::MediationType mediation, const QString& network, double revenue,
                                    const QString& currency, const AnalyticsParameters& parameters) = 0;

    /// What the provider calls each event.
    virtual QString GetAdEventName(VL_Analytics_Ad_Event evt) const = 0;
    virtual QString GetCustomEventName(VL_Analytics_Custom_Event evt) const = 0;
    virtual QString GetConversionUAEventName(VL_Analytics_Conversion_UA_Event evt) const = 0;
    virtual QString GetConversionPersonaEventName(VL_Analytics_Conversion_Persona_Event evt) const = 0;
    virtual QString GetConversionLifecycleEventName(VL_Analytics_Conversion_Lifecycle_Event evt) const = 0;
    virtual QString GetConversionRetentionEventName(VL_Analytics_Conversion_Retention_Event evt) const = 0;
    virtual QString GetGameEventName(GM_Analytics_Event evt) const = 0;
};

} // namespace Vorlane
