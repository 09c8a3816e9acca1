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

    EventTargetTable EventTargets() const
    {
        EventTargetTable targets;
        AddEventTargets(targets, gameEventConfigs);
        return targets;
    }

    RECORD_FIELDS(gameEventConfigs)
};

} // namespace Vorlane
