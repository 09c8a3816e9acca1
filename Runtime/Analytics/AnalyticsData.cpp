/*
 * Builds the event catalogue from the settings and later switches suffixes on or off in it. Each
 * enum gets a map with one event object per member, bound to the router's send operation for that
 * enum and to the dynamic operation for the same type. These bindings hold a plain pointer to the
 * router, so the router must outlive the catalogue.
 */
#include "Runtime/Analytics/AnalyticsData.h"

#include "Runtime/Analytics/AnalyticsServicesController.h"
#include "Runtime/Analytics/AnalyticsSettings.h"
#include "Runtime/Analytics/GameAnalyticsSettings.h"
#include "Runtime/Debug/Debug.h"

namespace Vorlane {

namespace {

using Router = AnalyticsServicesController;

template <class T>
using SendOperation = void (Router::*)(T, const AnalyticsParameters&);

/// The event as its entry of the settings says; without one it is no send-once event.
template <class T>
AnalyticsEvent<T> CreateEvent(T evt, const AnalyticsEventConfig<T>* evtConfig, Router& router, SendOperation<T> send)
{
    return {evt, evtConfig && evtConfig->Single, std::bind_front(send, &router),
            std::bind_front(&Router::SendDynamicEvent<T>, &router)};
}

// Walks the enum, not the settings, so a member without an entry still gets its event and a lookup
// through `operator[]` finds it.
template <class T, class Config>
std::map<T, AnalyticsEvent<T>> CreateEventDictionary(Router& router, SendOperation<T> send,
                                                     const std::vector<Config>& configs)
{
    std::map<T, AnalyticsEvent<T>> events;
    for (const T evt : EnumValues<T>()) {
        // An error here does not stop the build. With no entry the event becomes a repeatable one;
        // with two, the search below takes the first, and the `Single` of the second has no
        // effect.
        if (const auto entries = std::ranges::count(configs, evt, &Config::Event); entries != 1)
            Debug::LogError(Format("The analytics settings have {0} entries for {1}", entries, evt),
                            typeid(AnalyticsData));
        const auto config = std::ranges::find(configs, evt, &Config::Event);
        events.try_emplace(evt, CreateEvent<T>(evt, config != configs.end() ? &*config : nullptr, router, send));
    }
    return events;
}

template <class T>
void EnableSuffixes(std::map<T, AnalyticsEvent<T>>& family, const QStringList& names)
{
    // Events of the game's own enum are passed over, so their suffixes stay off whatever the list
    // says.
    if constexpr (!std::same_as<T, GM_Analytics_Event>) {
        // Writes both ways: an event missing from the list loses its suffix again, and an empty
        // list turns suffixes off for the whole family. Names must match in case.
        for (auto& [evt, event] : family)
            event.SetSuffixEnabled(names.contains(ToString(evt)));
    }
}

} // namespace

AnalyticsData::AnalyticsData(AnalyticsServicesController& router)
{
    const AnalyticsSettings& settings = AnalyticsSettings::instance();
    families = {
        CreateEventDictionary(router, &Router::SendAdEvent, settings.adEventConfigs),
        CreateEventDictionary(router, &Router::SendCustomEvent, settings.customEventConfigs),
        CreateEventDictionary(router, &Router::SendConversionUAEvent, settings.conversionUAEventConfigs),
        CreateEventDictionary(router, &Router::SendConversionPersonaEvent, settings.conversionPersonaEventConfigs),
        CreateEventDictionary(router, &Router::SendConversionLifecycleEvent, settings.conversionLifecycleEventConfigs),
        CreateEventDictionary(router, &Router::SendConversionRetentionEvent, settings.conversionRetentionEventConfigs),
        CreateEventDictionary(router, &Router::SendGameEvent, GameAnalyticsSettings::instance().gameEventConfigs),
    };
}

void AnalyticsData::RefreshEventWithSuffix(const QStringList& events)
{
    std::apply([&](auto&... family) { (EnableSuffixes(family, events), ...); }, families);
}

} // namespace Vorlane
