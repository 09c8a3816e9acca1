/*
 * Gives access to related settings and derives lists from the game's own. The reset flags are
 * expanded into single periods, and each of these becomes a suffix to the leaderboard statistic's
 * name.
 */
#include "Runtime/Misc/GameSettings.h"

#include "Runtime/Misc/Extensions/ExtensionMethods.h"
#include "Runtime/Notifications/NotificationsSettings.h"
#include "Runtime/RemoteConfig/RCVorlaneInternal.h"
#include "Runtime/Statistics/YatzyStatisticsSettings.h"

namespace Vorlane {

const GameStatisticsSettingsBase* GameSettings::gameSpecificStatistics() const
{
    return &Yatzy::YatzyStatisticsSettings::instance();
}

const NotificationsSettings& GameSettings::notificationSettings() const
{
    return NotificationsSettings::instance();
}

std::vector<StatisticResetPeriods> GameSettings::ReturnSelectedResetLeaderboardPeriods() const
{
    // A member is listed when all its bits are set, so one that combines several flags would
    // appear beside its parts.
    return ExtensionMethods::FlagToList(leaderboardResetPeriods);
}

QStringList GameSettings::GetAllLeaderboards() const
{
    // The plain name comes first and is there even when no period is selected.
    QStringList names{ToString(leaderboardStatistic)};
    for (const auto period : ReturnSelectedResetLeaderboardPeriods())
        names.append(Format("{0}_{1}", leaderboardStatistic, period));
    return names;
}

std::vector<RC_GameEnum> GameSettings::GetEnumValues()
{
    std::vector<RC_GameEnum> entries;
    for (const auto key : EnumValues<RCVorlaneInternal>())
        entries.push_back({ToString(key)});
    return entries;
}

} // namespace Vorlane
