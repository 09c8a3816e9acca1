#pragma once

#include "Runtime/Analytics/Analytics/IAnalyticsServiceController.h"

#include <QObject>

#include <memory>

namespace Vorlane {

/// Connects the analytics routing with the service that tells where installations come from.
class AAttributionServiceController : public QObject {
public:
    virtual AttributionService Service() const = 0;
    virtual Task<> Initialize() { return adapter->Initialize(); }

    /// The adapter through which the same service receives events.
    const std::shared_ptr<IAnalyticsServiceController>& AnalyticsController() const { return adapter; }

protected:
    explicit AAttributionServiceController(std::shared_ptr<IAnalyticsServiceController> analyticsAdapter)
        : adapter(std::move(analyticsAdapter))
    {
    }

private:
    std::shared_ptr<IAnalyticsServiceController> adapter;
};

} // namespace Vorlane
