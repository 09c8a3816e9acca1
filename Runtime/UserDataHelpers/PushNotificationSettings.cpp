#include "Runtime/UserDataHelpers/PushNotificationSettings.h"

#include "Runtime/Debug/Debug.h"
#include "Runtime/Misc/Utilities/Saturating.h"

namespace Vorlane::UserDataHelpers {

void PushNotificationSettings::SetCurrentInterval(const std::vector<int>& intervals)
{
    if (intervals.empty())
        return;
    intervalIndex = std::clamp(intervalIndex, 0, static_cast<int>(intervals.size()) - 1);
    nextDistinctDaysCountToAsk = intervals[intervalIndex];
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
