#include "Runtime/Misc/GameSettings.h"

#include "Runtime/Statistics/YatzyStatisticsSettings.h"

namespace Vorlane {

const GameStatisticsSettingsBase* GameSettings::gameSpecificStatistics() const
{
    return &Yatzy::YatzyStatisticsSettings::instance();
}

std::vector<StatisticResetPeriods> GameSettings::ReturnSelectedResetLeaderboardPeriods() const
{
    std::vector<StatisticResetPeriods> periods = EnumValues<StatisticResetPeriods>();
    std::erase_if(
        periods, [this](auto period) { return (qToUnderlying(leaderboardResetPeriods) & qToUnderlying(period)) == 0; });
    return periods;
}

} // namespace Vorlane
