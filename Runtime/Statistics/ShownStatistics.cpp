/*
 * Splits the statistics between a list for the player and a list for debugging. The framework's
 * statistics are divided by the configured statsToShow, the game's by their display flag, and one
 * helper joins the two parts for both lists.
 */
#include "Runtime/Statistics/ShownStatistics.h"

#include "Runtime/Debug/DebugController.h"
#include "Runtime/Misc/GameSettings.h"

namespace Vorlane {

namespace {

std::vector<StatisticType> FollowedByTheGames(const std::vector<UserGameStatisticType>& ofFramework, bool displayed)
{
    std::vector<StatisticType> statistics(ofFramework.begin(), ofFramework.end());
    // A null pointer means that the game has no statistics of its own, and the framework's part is
    // returned alone.
    if (const GameStatisticsSettingsBase* game = GameSettings::instance().gameSpecificStatistics()) {
        for (const StatisticProperty& statistic : game->GetStatistics()) {
            if (statistic.display == displayed)
                statistics.push_back(statistic.statType);
        }
    }
    return statistics;
}

} // namespace

std::vector<StatisticType> ShownStatistics()
{
    return FollowedByTheGames(GameSettings::instance().statsToShow, true);
}

std::vector<StatisticType> DebugStatistics()
{
    if (!DebugController::IsDebugActive())
        return {};
    // Erasing from the full enumeration keeps the hidden statistics in enum order, and an entry
    // repeated in statsToShow does no harm.
    std::vector<UserGameStatisticType> hidden = EnumValues<UserGameStatisticType>();
    for (const UserGameStatisticType shown : GameSettings::instance().statsToShow)
        std::erase(hidden, shown);
    return FollowedByTheGames(hidden, false);
}

} // namespace Vorlane
