/*
 * Keeps the prompt schedule as a start day, a position in the interval list and the count of
 * active days to reach. ShouldTrigger starts the schedule if needed and compares;
 * SetupNextInterval restarts the count from today and moves one position on.
 */
#include "Runtime/Rating/RateOurAppSettings.h"

#include "Runtime/Misc/Utilities/ScheduledInterval.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane::Rating {

bool RateOurAppSettings::ShouldTrigger(const std::vector<int>& intervals)
{
    if (intervals.empty())
        return false;

    const auto& statistics = UserData::userStats();
    if (nextDistinctDaysCountToAsk == notStarted && makeRequestOnDay0) {
        // A target of zero days lets the comparison below succeed at once. The index stays at -1,
        // so the first SetupNextInterval moves it to 0 and takes the first interval.
        nextDistinctDaysCountToAsk = 0;
    } else if (nextDistinctDaysCountToAsk == notStarted) {
        // Here the first interval is already in use: with {1, 3} the first prompt waits 1 active
        // day, and the next one, at index 1, waits 3.
        lastRequestTimestamp = statistics.firstDayAppOpenedTimestamp;
        intervalIndex = 0;
        SetInterval(intervals);
    }

    if (statistics.GetDistinctDaysFromDate(lastRequestTimestamp) >= nextDistinctDaysCountToAsk)
        return true;

    // The configured intervals may have changed since this one was taken.
    SetInterval(intervals);
    return false;
}

void RateOurAppSettings::SetInterval(const std::vector<int>& intervals)
{
    // When no interval comes back, the previous count stays in force.
    if (const std::optional<int> interval = ScheduledInterval(intervalIndex, intervals))
        nextDistinctDaysCountToAsk = *interval;
}

void RateOurAppSettings::SetNextInterval(const std::vector<int>& intervals)
{
    intervalIndex = SaturatingAdd(intervalIndex, 1);
    SetInterval(intervals);
}

void RateOurAppSettings::SetupNextInterval(const std::vector<int>& intervals)
{
    lastRequestTimestamp = TodayNumber();
    SetNextInterval(intervals);
}

} // namespace Vorlane::Rating
