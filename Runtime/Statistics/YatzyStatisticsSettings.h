#pragma once

#include "Runtime/Misc/VorlaneSettingsBase.h"
#include "Runtime/Statistics/StatisticProperty.h"

namespace Yatzy {

/// The rules of one of the game's statistics, as the settings asset holds them.
struct YatzyStatisticProperty : StatisticProperty {
    YatzyUserStatisticType stype{};

    void OnDeserialized() { statType = stype; }

    RECORD_FIELDS(stype, aggregate, keepHistory, suffix, display)
};

/// The game's own statistics.
struct YatzyStatisticsSettings : GameStatisticsSettingsBase, VorlaneSettingsBase<YatzyStatisticsSettings> {
    static constexpr auto reference = "gameSpecificStatistics";

    std::vector<StatisticProperty> GetStatistics() const override { return {statistics.begin(), statistics.end()}; }

    std::vector<YatzyStatisticProperty> statistics;

    RECORD_FIELDS(statistics)
};

} // namespace Yatzy
