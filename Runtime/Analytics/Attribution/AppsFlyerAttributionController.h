#pragma once

#include "Runtime/Analytics/Attribution/AAttributionServiceController.h"
#include "Runtime/Bridges/AppsFlyer/AppsFlyerManager.h"

#include <map>

namespace Vorlane {

/// Picks from the attribution service's conversion data the values by which players can be segmented.
class AppsFlyerAttributionController final : public AAttributionServiceController, public IAppsFlyerConversionData {
public:
    /// The values are JSON texts: a text keeps its quotes.
    using SegmentFilters = std::map<QString, QString>;

    AppsFlyerAttributionController();

    Event<SegmentFilters> ConversionDataSuccessAction;

    AttributionService Service() const override { return AttributionService::AppsFlyer; }
    Task<> Initialize() override;

    void onConversionDataSuccess(const QString& conversionData) override;
    void onConversionDataFail(const QString& error) override;
    void onAppOpenAttribution(const QString& attributionData) override;
    void onAppOpenAttributionFailure(const QString& error) override;

    /// Warns of each tracked key that the data lacks.
    SegmentFilters GetAppsflyerSegmentFilters(const QString& conversionData) const;
};

} // namespace Vorlane
