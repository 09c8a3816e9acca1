#pragma once

#include "Runtime/Analytics/AnalyticsEventConfig.h"
#include "Runtime/Analytics/Attribution/AAttributionServiceController.h"

#include <QStringList>

namespace Vorlane {

/// Delivers each report to the providers that are both configured for it and active, with the generic parameters
/// appended. What an adapter throws reaches the caller.
class AnalyticsServicesController : public QObject {
public:
    /// Ends when every active provider can take events.
    Task<> Initialize();
    /// Names are matched without regard to case; unknown ones are logged and left out.
    void UpdateActiveServices(const QStringList& names);

    void SendAdEvent(VL_Analytics_Ad_Event evt, const AnalyticsParameters& parameters);
    void SendCustomEvent(VL_Analytics_Custom_Event evt, const AnalyticsParameters& parameters);
    void SendConversionUAEvent(VL_Analytics_Conversion_UA_Event evt, const AnalyticsParameters& parameters);
    void SendConversionPersonaEvent(VL_Analytics_Conversion_Persona_Event evt, const AnalyticsParameters& parameters);
    void SendConversionLifecycleEvent(VL_Analytics_Conversion_Lifecycle_Event evt,
                                      const AnalyticsParameters& parameters);
    void SendConversionRetentionEvent(VL_Analytics_Conversion_Retention_Event evt,
                                      const AnalyticsParameters& parameters);
    void SendGameEvent(GM_Analytics_Event evt, const AnalyticsParameters& parameters);

    /// The providers of `genericEvt` all receive it under the name `dynamicEvent`.
    template <class T>
    void SendDynamicEvent(const QString& dynamicEvent, T genericEvt, const AnalyticsParameters& parameters)
    {
        SendUnderName(dynamicEvent, ToString(genericEvt), parameters);
    }

    void SendAdRevenueEvent(Ads::MediationType mediation, const QString& network, double revenue,
                            const QString& currency, const AnalyticsParameters& parameters);
    /// A property also reaches a provider that is no longer active.
    void SetProperty(VL_Analytics_Property property, const QString& value);

    std::vector<AnalyticsService> EnabledServices(const QString& eventName) const;

    /// Who is playing, and whether in debug mode.
    static AnalyticsParameters GenericParameters();
    static std::map<QString, QString> GenericParametersDict();
    static AnalyticsParameters AddGenericParams(AnalyticsParameters parameters);

private:
    using Adapter = IAnalyticsServiceController;

    Task<> InitializeAnalyticsServices();
    static std::shared_ptr<Adapter> CreateAnalyticsServiceController(AnalyticsService service);
    std::vector<Adapter*> AdaptersOf(const std::vector<AnalyticsService>& services) const;

    template <class T>
    void Send(T evt, QString (Adapter::*nameOf)(T) const, const AnalyticsParameters& parameters);
    void SendUnderName(const QString& name, const QString& genericName, const AnalyticsParameters& parameters);

    std::map<AnalyticsService, std::shared_ptr<Adapter>> AnalyticsServices;
    std::unique_ptr<AAttributionServiceController> AttributionController;
    std::vector<AnalyticsService> activeAnalyticsServices;
    EventTargetTable eventTargets;
};

} // namespace Vorlane
