/*
 * Steps through the waits between opt-in requests. Both methods hand `WaitAt` a copy of
 * `intervalIndex` and write it back after the lookup, so a throw leaves the fields as they were.
 */
#include "Runtime/UserDataHelpers/PushNotificationSettings.h"

#include "Runtime/Debug/Debug.h"
#include "Runtime/Misc/Utilities/Saturating.h"

#include <stdexcept>

namespace Vorlane::UserDataHelpers {
namespace {

/// The wait at `position`, which is first held to the last entry, since that one repeats.
int WaitAt(int& position, const std::vector<int>& intervals)
{
    if (intervals.empty())
        throw std::out_of_range("The notification opt-in has no repeat intervals");
    // With three intervals a position of 3 becomes 2, so the stored index stays on the last wait
    // instead of growing.
    position = std::min(position, static_cast<int>(intervals.size()) - 1);
    // -1, the index before the first postponement, gets past the upper bound and must not reach
    // the vector.
    if (position < 0)
        throw std::out_of_range(
            Format("The notification opt-in has no repeat interval at {0}", position).toStdString());
    return intervals[position];
}

} // namespace

void PushNotificationSettings::SetCurrentInterval(const std::vector<int>& intervals)
{
    int position = intervalIndex;
    nextDistinctDaysCountToAsk = WaitAt(position, intervals);
    intervalIndex = position;
}

void PushNotificationSettings::SetNextInterval(const std::vector<int>& intervals)
{
    int position = SaturatingAdd(intervalIndex, 1);
    nextDistinctDaysCountToAsk = WaitAt(position, intervals);
    intervalIndex = position;
    Debug::Log(Format("Will Ask again for notifications opt-in in {0} distinct days", nextDistinctDaysCountToAsk),
               "PushNotificationSettings");
}

} // namespace Vorlane::UserDataHelpers
