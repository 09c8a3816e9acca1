#include "Runtime/Notifications/NotificationData.h"

#include "Runtime/Misc/Utilities/DeviceDates.h"

namespace Vorlane {

std::vector<std::pair<QString, QString>> NotificationData::ToDict() const
{
    return {
        {"notif_id", notifId},
        {"source", ToString(source)},
        {"schedule_position", QString::number(schedulePosition)},
        {"scheduled_at_utc", DeviceDateTimeText(scheduledAtUTC.ToUniversalTime())},
        {"days_after", QString::number(daysAfter)},
    };
}

} // namespace Vorlane
