/*
 * Turns the configured lists into the tables by which events and properties are routed.
 */
#include "Runtime/Analytics/AnalyticsSettings.h"

namespace Vorlane {

EventTargetTable AnalyticsSettings::EventTargets() const
{
    EventTargetTable targets;
    AddEventTargets(targets, customEventConfigs);
    AddEventTargets(targets, adEventConfigs);
    AddEventTargets(targets, conversionPersonaEventConfigs);
    AddEventTargets(targets, conversionUAEventConfigs);
    AddEventTargets(targets, conversionLifecycleEventConfigs);
    AddEventTargets(targets, conversionRetentionEventConfigs);
    return targets;
}

// With a target mask of 3 and an app mask of 1, 3 & 1 leaves Firebase alone. If a property is
// listed twice, emplace keeps the first entry.
std::map<VL_Analytics_Property, std::vector<AnalyticsService>> AnalyticsSettings::PropertyTargets() const
{
    std::map<VL_Analytics_Property, std::vector<AnalyticsService>> targets;
    for (const AnalyticsPropertyConfig& config : propertyConfigs)
        targets.emplace(config.Property, ServicesIn(config.targetServicesMask & AnalyticsServicesMask));
    return targets;
}

} // namespace Vorlane
