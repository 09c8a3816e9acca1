/*
 * Carries the payload of a notification through three forms: JSON in both directions, the string
 * map of a push message, and the name and value pairs for analytics.
 */
#include "Runtime/Notifications/NotificationData.h"

#include "Platform/Data/Json.h"
#include "Runtime/Misc/Utilities/DeviceDates.h"
#include "Runtime/RemoteConfig/InvariantText.h"

namespace Vorlane {

QString NotificationData::ToJson() const
{
    return Platform::ToJson(*this);
}

std::optional<NotificationData> NotificationData::FromJson(const QString& json)
{
    const auto data = TryFromJson<NotificationData>(json);
    // Text that parses but has an empty id is turned down too, so a result always names its
    // notification.
    return data && !data->notifId.isEmpty() ? data : std::nullopt;
}

std::optional<NotificationData> NotificationData::FromDictionnary(const std::map<QString, QString>& values)
{
    if (!values.contains("notifId"))
        return std::nullopt;

    // A missing key reads as an empty text, so absent and malformed values share the fallbacks
    // below.
    const auto text = [&](const QString& key) { return values.contains(key) ? values.at(key) : QString(); };
    // "10:00" with the offset +02:00 ends up as 08:00 UTC, while "10:00" without one stays 10:00
    // UTC.
    const DateTime scheduledAt = DateTime::Parse(text("scheduledAtUTC")).value_or(DateTime());
    return NotificationData{
        .source = ParseEnum<NotificationSource>(text("source")).value_or(NotificationSource::Local),
        .notifId = text("notifId"),
        .schedulePosition = ParseDecimalInt(text("schedulePosition")).value_or(0),
        // A time with an offset is read as local time; one without is in UTC already.
        .scheduledAtUTC = scheduledAt.Kind() == DateTimeKind::Local ? scheduledAt.ToUniversalTime()
                                                                    : scheduledAt.WithKind(DateTimeKind::Utc),
        .daysAfter = ParseDecimalInt(text("daysAfter")).value_or(0),
    };
}

// Returns the object itself, so the call can be chained.
NotificationData& NotificationData::SetSource(NotificationSource value)
{
    source = value;
    return *this;
}

// These names differ from the keys that FromDictionnary reads, so it cannot read this result back.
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
