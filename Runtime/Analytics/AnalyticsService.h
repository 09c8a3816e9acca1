#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// The analytics providers, as flags. Only the first two have adapters.
NAMED_ENUM(AnalyticsService, Firebase = 1, Appsflyer = 2, Amplitude = 8, Facebook = 16);

NAMED_ENUM(AttributionService, AppsFlyer);

/// The providers whose flag is in `mask`, in ascending order.
inline std::vector<AnalyticsService> ServicesIn(int mask)
{
    std::vector<AnalyticsService> services = EnumValues<AnalyticsService>();
    std::erase_if(services, [mask](AnalyticsService service) { return (mask & static_cast<int>(service)) == 0; });
    return services;
}

} // namespace Vorlane
