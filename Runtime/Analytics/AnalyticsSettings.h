#pragma once

#include "Runtime/Analytics/AnalyticsEventConfig.h"
#include "Runtime/Analytics/AnalyticsVocabulary.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

namespace Vorlane {

struct AnalyticsPropertyConfig {
    VL_Analytics_Property Property{};
    int targetServicesMask = static_cast<int>(AnalyticsService::Firebase);

    RECORD_FIELDS(Property, targetServicesMask)
};

/// Which providers receive each of the framework's events and user properties. What has no entry goes nowhere.
struct AnalyticsSettings : VorlaneSettingsBase<AnalyticsSettings> {
    static constexpr auto reference = "analyticsSettings";

    /// The providers that the app uses at all.
    int AnalyticsServicesMask = 0;
    Vorlane::AttributionService AttributionService = Vorlane::AttributionService::AppsFlyer;
    std::vector<AnalyticsEventConfig<VL_Analytics_Ad_Event>> adEventConfigs;
    std::vector<AnalyticsEventConfig<VL_Analytics_Custom_Event>> customEventConfigs;
    std::vector<AnalyticsEventConfig<VL_Analytics_Conversion_UA_Event>> conversionUAEventConfigs;
    std::vector<AnalyticsEventConfig<VL_Analytics_Conversion_Persona_Event>> conversionPersonaEventConfigs;
    std::vector<AnalyticsEventConfig<VL_Analytics_Conversion_Lifecycle_Event>> conversionLifecycleEventConfigs;
    std::vector<AnalyticsEventConfig<VL_Analytics_Conversion_Retention_Event>> conversionRetentionEventConfigs;
    std::vector<AnalyticsPropertyConfig> propertyConfigs;

    std::vector<AnalyticsService> AnalyticsServices() const { return ServicesIn(AnalyticsServicesMask); }
    EventTargetTable EventTargets() const;
    /// Unlike the targets of events, these are narrowed to `AnalyticsServices`.
    std::map<VL_Analytics_Property, std::vector<AnalyticsService>> PropertyTargets() const;

    RECORD_FIELDS(AnalyticsServicesMask, AttributionService, adEventConfigs, customEventConfigs,
                  conversionUAEventConfigs, conversionPersonaEventConfigs, conversionLifecycleEventConfigs,
                  conversionRetentionEventConfigs, propertyConfigs)
};

} // namespace Vorlane
