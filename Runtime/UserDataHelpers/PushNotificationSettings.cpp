#include "Runtime/UserDataHelpers/PushNotificationSettings.h"

#include "Runtime/Debug/Debug.h"
#include "Runtime/Misc/Utilities/Saturating.h"
#include "Runtime/Misc/Utilities/ScheduledInterval.h"

namespace Vorlane::UserDataHelpers {

void PushNotificationSettings::SetCurrentInterval(const std::vector<int>& intervals)
{
    if (const std::optional<int> interval = ScheduledInterval(intervalIndex, intervals))
        nextDistinctDaysCountToAsk = *interval;
}

void PushNotificationSettings::SetNextInterval(const std::vector<int>& intervals)
{
    if (intervals.empty())
        return;
    intervalIndex = SaturatingAdd(intervalIndex, 1);
    SetCurrentInterval(intervals);
    Debug::Log(Format("Will Ask again for notifications opt-in in {0} distinct days", nextDistinctDaysCountToAsk),
               "PushNotificationSettings");
}

} // namespace Vorlane::UserDataHelpers
