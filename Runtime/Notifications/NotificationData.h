#pragma once

#include "Platform/Data/DateTime.h"
#include "Platform/Data/EnumNames.h"
#include "Platform/Data/Record.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

NAMED_ENUM(NotificationSource, Local, FCM);

/// The payload of a notification, read back when the app is opened from it.
struct NotificationData {
    NotificationSource source = NotificationSource::Local;
    QString notifId;
    /// Counted from 0 within its series.
    int schedulePosition = 0;
    DateTime scheduledAtUTC;
    /// From the day of scheduling to the day of delivery.
    int daysAfter = 0;

    /// The parameters of the analytics event.
    std::vector<std::pair<QString, QString>> ToDict() const;

    RECORD_FIELDS(source, notifId, schedulePosition, scheduledAtUTC, daysAfter)
};

} // namespace Vorlane
