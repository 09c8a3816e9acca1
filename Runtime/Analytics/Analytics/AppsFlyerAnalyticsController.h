#pragma once

#include "Runtime/Analytics/Analytics/AAnalyticsServiceController.h"

#include <map>

namespace Vorlane {

/// The adapter of the attribution provider, which has names of its own, takes only text and knows no user properties.
class AppsFlyerAnalyticsController final : public AAnalyticsServiceController {
public:
    AnalyticsService Service() const override { return AnalyticsService::Appsflyer; }
    Task<> Initialize() override;

    void SetProperty(const QString& /*name*/, const QString& /*value*/) override {}
    /// Throws when two parameters have the same name.
    void SendEvent(const QString& eventName, const AnalyticsParameters& parameters) override;
    void SendAdRevenueEvent(Ads::MediationType mediation, const QString& network, double revenue,
                            const QString& currency, const AnalyticsParameters& parameters) override;

    QString GetAdEventName(VL_Analytics_Ad_Event evt) const override;
    QString GetCustomEventName(VL_Analytics_Custom_Event evt) const override;

private:
    QString GetParameterNameInternal(VL_Analytics_Parameters parameter) const override;
    std::map<QString, QString> ToTexts(const AnalyticsParameters& parameters) const;
};

} // namespace Vorlane
