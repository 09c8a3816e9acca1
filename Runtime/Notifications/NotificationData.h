#pragma once

#include "Platform/Data/DateTime.h"
#include "Platform/Data/EnumNames.h"
#include "Platform/Data/Record.h"
#include "Runtime/Namespaces.h"

#include <map>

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

    QString ToJson() const;
    /// None for a text that is malformed or names no notification.
    static std::optional<NotificationData> FromJson(const QString& json);
    /// Reads the data of a push message: none without "notifId"; any other value counts only when it is valid.
    static std::optional<NotificationData> FromDictionnary(const std::map<QString, QString>& values);
    NotificationData& SetSource(NotificationSource value);

    /// The parameters of the analytics event.
    std::vector<std::pair<QString, QString>> ToDict() const;

    RECORD_FIELDS(source, notifId, schedulePosition, scheduledAtUTC, daysAfter)
};

} // namespace Vorlane
