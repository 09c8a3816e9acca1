#pragma once

#include "Runtime/Analytics/AnalyticsEventConfig.h"
#include "Runtime/Analytics/AnalyticsVocabulary.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

namespace Vorlane {

template <class T>
struct GameAnalyticsEventConfig : AnalyticsEventConfig<T> {
    /// No longer sent once the remote limit condition holds.
    bool Limited = false;

    void ListFields(auto& fields)
    {
        AnalyticsEventConfig<T>::ListFields(fields);
        fields(FIELDS(Limited));
    }
};

/// Which providers receive each of the game's own events.
struct GameAnalyticsSettings : VorlaneSettingsBase<GameAnalyticsSettings> {
    static constexpr auto reference = "gameAnalyticsSettings";

    std::vector<GameAnalyticsEventConfig<GM_Analytics_Event>> gameEventConfigs;

    /// By event, for editing. Throws `DataError` for an event with two entries; the setter lists them in event order.
    std::map<GM_Analytics_Event, GameAnalyticsEventConfig<GM_Analytics_Event>> GameEventConfigs() const
    {
        return IndexBy(gameEventConfigs, &AnalyticsEventConfig<GM_Analytics_Event>::Event);
    }
    void SetGameEventConfigs(const std::map<GM_Analytics_Event, GameAnalyticsEventConfig<GM_Analytics_Event>>& configs)
    {
        gameEventConfigs = ValuesOf(configs);
    }

    EventTargetTable EventTargets() const
    {
        EventTargetTable targets;
        AddEventTargets(targets, gameEventConfigs);
        return targets;
    }

    RECORD_FIELDS(gameEventConfigs)
};

} // namespace Vorlane
