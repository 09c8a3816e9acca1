#pragma once

#include "Runtime/Statistics/UserGameStatisticType.h"
#include "Runtime/Statistics/YatzyUserStatisticType.h"

#include <variant>

namespace Vorlane {

/// How a new value is folded into a statistic.
NAMED_ENUM(StatisticAggregate, Last, Max, Min, Sum, Average);

/// Flags.
NAMED_ENUM(StatisticResetPeriods, Hourly = 1, Daily = 2, Weekly = 4, Monthly = 8);

/// The identity of a statistic of the framework or of the game.
using StatisticType = std::variant<UserGameStatisticType, Yatzy::YatzyUserStatisticType>;

/// The name by which the statistic is looked up.
inline QString StatisticName(StatisticType type)
{
    return std::visit([](auto member) { return Platform::ToString(member); }, type);
}

/// The rules of one statistic.
struct StatisticProperty {
    StatisticType statType;
    StatisticAggregate aggregate = StatisticAggregate::Last;
    bool keepHistory = false;
    /// Follows the value in its text, such as "%".
    QString suffix = {};
    /// Whether the statistics sheet lists it.
    bool display = false;
};

/// The settings asset through which a game adds its statistics to the framework's.
class GameStatisticsSettingsBase {
public:
    virtual ~GameStatisticsSettingsBase() = default;

    virtual std::vector<StatisticProperty> GetStatistics() const = 0;
};

} // namespace Vorlane
