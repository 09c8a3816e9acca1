#pragma once

#include "Runtime/Analytics/Analytics/AAnalyticsServiceController.h"

namespace Vorlane {

/// The adapter of the cloud backend's analytics, which keeps the types of parameters.
class FirebaseAnalyticsController final : public AAnalyticsServiceController {
public:
    AnalyticsService Service() const override { return AnalyticsService::Firebase; }
    Task<> Initialize() override;

    void SetProperty(const QString& name, const QString& value) override;
    void SendEvent(const QString& eventName, const AnalyticsParameters& parameters) override;
    void SendAdRevenueEvent(Ads::MediationType mediation, const QString& network, double revenue,
                            const QString& currency, const AnalyticsParameters& parameters) override;
};

} // namespace Vorlane
