/*
 * Holds the routing configuration as plain lists and offers two views of it. For editing, each
 * list can be read as a map by key and written back whole. For routing, the masks and lists are
 * turned into provider lists and target tables, which AnalyticsServicesController reads.
 */
#pragma once

#include "Runtime/Analytics/AnalyticsEventConfig.h"
#include "Runtime/Analytics/AnalyticsVocabulary.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

namespace Vorlane {

// Sends one user property to a set of providers. The mask adds up AnalyticsService flags: 3 means
// Firebase (1) and Appsflyer (2).
struct AnalyticsPropertyConfig {
    VL_Analytics_Property Property{};
    // Firebase alone by default, but PropertyTargets still drops it while AnalyticsServicesMask,
    // which starts at 0, lacks its flag.
    int targetServicesMask = static_cast<int>(AnalyticsService::Firebase);

    RECORD_FIELDS(Property, targetServicesMask)
};

/// Which providers receive each of the framework's events and user properties. What has no entry goes nowhere.
struct AnalyticsSettings : VorlaneSettingsBase<AnalyticsSettings> {
    static constexpr auto reference = "analyticsSettings";
    template <class T>
    using EventConfig = AnalyticsEventConfig<T>;

    /// The providers that the app uses at all.
    int AnalyticsServicesMask = 0;
    // The type is qualified because the member has the same name and hides the enum inside this
    // struct.
    Vorlane::AttributionService AttributionService = Vorlane::AttributionService::AppsFlyer;
    // The lists themselves may hold an event twice; only the map views below refuse that.
    std::vector<AnalyticsEventConfig<VL_Analytics_Ad_Event>> adEventConfigs;
    std::vector<AnalyticsEventConfig<VL_Analytics_Custom_Event>> customEventConfigs;
    std::vector<AnalyticsEventConfig<VL_Analytics_Conversion_UA_Event>> conversionUAEventConfigs;
    std::vector<AnalyticsEventConfig<VL_Analytics_Conversion_Persona_Event>> conversionPersonaEventConfigs;
    std::vector<AnalyticsEventConfig<VL_Analytics_Conversion_Lifecycle_Event>> conversionLifecycleEventConfigs;
    std::vector<AnalyticsEventConfig<VL_Analytics_Conversion_Retention_Event>> conversionRetentionEventConfigs;
    std::vector<AnalyticsPropertyConfig> propertyConfigs;

    // The lists by event, or by property, for editing; each throws `DataError` for a key with two entries. A setter
    // replaces its list by the entries in the order of their keys.
    template <class T>
    using ConfigsOf = std::map<T, AnalyticsEventConfig<T>>;

    // Returns a new map, so edits to it have no effect until they are handed to the setter.
    ConfigsOf<VL_Analytics_Ad_Event> AdEventConfigs() const
    {
        return IndexBy(adEventConfigs, &EventConfig<VL_Analytics_Ad_Event>::Event);
    }
    // Replaces the whole list: an event missing from configs loses its entry, and an empty map
    // clears the list. Entries come out in enum order, so Ad_Click followed by Ad_Request is
    // stored as Ad_Request, Ad_Click.
    void SetAdEventConfigs(const ConfigsOf<VL_Analytics_Ad_Event>& configs) { adEventConfigs = ValuesOf(configs); }
    ConfigsOf<VL_Analytics_Custom_Event> CustomEventConfigs() const
    {
        return IndexBy(customEventConfigs, &EventConfig<VL_Analytics_Custom_Event>::Event);
    }
    void SetCustomEventConfigs(const ConfigsOf<VL_Analytics_Custom_Event>& configs)
    {
        // Only the map's values are stored, so the Event inside each config has to agree with its
        // key. A config filed under Purchase whose Event is Rate would be read back as Rate.
        customEventConfigs = ValuesOf(configs);
    }
    ConfigsOf<VL_Analytics_Conversion_UA_Event> ConversionUAEventConfigs() const
    {
        return IndexBy(conversionUAEventConfigs, &EventConfig<VL_Analytics_Conversion_UA_Event>::Event);
    }
    void SetConversionUAEventConfigs(const ConfigsOf<VL_Analytics_Conversion_UA_Event>& configs)
    {
        conversionUAEventConfigs = ValuesOf(configs);
    }
    ConfigsOf<VL_Analytics_Conversion_Persona_Event> ConversionPersonaEventConfigs() const
    {
        return IndexBy(conversionPersonaEventConfigs, &EventConfig<VL_Analytics_Conversion_Persona_Event>::Event);
    }
    void SetConversionPersonaEventConfigs(const ConfigsOf<VL_Analytics_Conversion_Persona_Event>& configs)
    {
        conversionPersonaEventConfigs = ValuesOf(configs);
    }
    ConfigsOf<VL_Analytics_Conversion_Lifecycle_Event> ConversionLifecycleEventConfigs() const
    {
        return IndexBy(conversionLifecycleEventConfigs, &EventConfig<VL_Analytics_Conversion_Lifecycle_Event>::Event);
    }
    void SetConversionLifecycleEventConfigs(const ConfigsOf<VL_Analytics_Conversion_Lifecycle_Event>& configs)
    {
        conversionLifecycleEventConfigs = ValuesOf(configs);
    }
    ConfigsOf<VL_Analytics_Conversion_Retention_Event> ConversionRetentionEventConfigs() const
    {
        return IndexBy(conversionRetentionEventConfigs, &EventConfig<VL_Analytics_Conversion_Retention_Event>::Event);
    }
    void SetConversionRetentionEventConfigs(const ConfigsOf<VL_Analytics_Conversion_Retention_Event>& configs)
    {
        conversionRetentionEventConfigs = ValuesOf(configs);
    }
    // Stricter than PropertyTargets: a property listed twice throws here, while routing takes its
    // first entry.
    std::map<VL_Analytics_Property, AnalyticsPropertyConfig> PropertyConfigs() const
    {
        return IndexBy(propertyConfigs, &AnalyticsPropertyConfig::Property);
    }
    void SetPropertyConfigs(const std::map<VL_Analytics_Property, AnalyticsPropertyConfig>& configs)
    {
        propertyConfigs = ValuesOf(configs);
    }

    // Bits that belong to no provider are ignored: a mask of 11 (1 + 2 + 8) gives Firebase,
    // Appsflyer and Amplitude, but 5 (1 + 4) gives only Firebase. This is also the initial list of
    // active providers.
    std::vector<AnalyticsService> AnalyticsServices() const { return ServicesIn(AnalyticsServicesMask); }
    EventTargetTable EventTargets() const;
    /// Unlike the targets of events, these are narrowed to `AnalyticsServices`.
    std::map<VL_Analytics_Property, std::vector<AnalyticsService>> PropertyTargets() const;

    RECORD_FIELDS(AnalyticsServicesMask, AttributionService, adEventConfigs, customEventConfigs,
                  conversionUAEventConfigs, conversionPersonaEventConfigs, conversionLifecycleEventConfigs,
                  conversionRetentionEventConfigs, propertyConfigs)
};

} // namespace Vorlane
