#pragma once

#include "Runtime/Notifications/NotificationData.h"

class QColor;

namespace Vorlane {

/// An entry of the notification pool, or the template of one in the settings.
struct GameNotification {
    /// What the schedules call its category, such as "A".
    QString categoryID;
    QString categoryName;
    QString id;
    // Each a text key, which begins with "GM_" or "VL_", or the text itself.
    QString title;
    QString subtitle;
    QString body;
    // Empty for the default icons.
    QString smallIcon;
    QString largeIcon;
    /// "#RRGGBBAA". Transparent black stands for the default colour.
    QString colorHex;
    NotificationData data;

    /// Makes a template an entry of this category. A text that it lacks becomes the key `<id>_Title`, `<id>_Subtitle`
    /// or `<id>_Body`; an empty colour becomes white.
    void Set(const QString& category, const QString& nameOfCategory, const QString& notificationId,
             const QString& color);

    static QString ToColorHex(const QColor& color);

    RECORD_FIELDS(categoryID, categoryName, id, title, subtitle, body, smallIcon, largeIcon, colorHex, data)
};

} // namespace Vorlane
