#pragma once

#include "Runtime/Analytics/AnalyticsEvent.h"

#include <QStringList>

#include <map>
#include <tuple>

namespace Vorlane {

class AnalyticsServicesController;

/// The event catalogue: one event object for each member of the seven event enums.
class AnalyticsData {
public:
    /// An event with no entry in the settings, or with several, is logged as an error.
    explicit AnalyticsData(AnalyticsServicesController& router);

    /// The events of the enum `T`, in the order of their values.
    template <class T>
    std::map<T, AnalyticsEvent<T>>& Family()
    {
        return std::get<std::map<T, AnalyticsEvent<T>>>(families);
    }

    template <class T>
    AnalyticsEvent<T>& operator[](T evt)
    {
        return Family<T>().at(evt);
    }

    /// Enables suffixes for exactly these events of the framework.
    void RefreshEventWithSuffix(const QStringList& events);

private:
    template <class... T>
    using Families = std::tuple<std::map<T, AnalyticsEvent<T>>...>;

    Families<VL_Analytics_Ad_Event, VL_Analytics_Custom_Event, VL_Analytics_Conversion_UA_Event,
             VL_Analytics_Conversion_Persona_Event, VL_Analytics_Conversion_Lifecycle_Event,
             VL_Analytics_Conversion_Retention_Event, GM_Analytics_Event>
        families;
};

} // namespace Vorlane
