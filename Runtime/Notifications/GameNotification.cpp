/*
 * Fills in what a template or cloud document leaves open, so that an entry ends up with an id,
 * texts and a colour that starts with "#".
 */
#include "Runtime/Notifications/GameNotification.h"

#include "Platform/Data/Format.h"

#include <QColor>

namespace Vorlane {

void GameNotification::Set(const QString& category, const QString& nameOfCategory, const QString& notificationId,
                           const QString& color)
{
    categoryID = category;
    categoryName = nameOfCategory;
    id = notificationId;
    data = {};
    data.notifId = id;

    // An empty colour gives "#FFFFFFFF", and "FF8800" becomes "#FF8800".
    colorHex = color.isEmpty() ? ToColorHex(Qt::white) : color;
    if (!colorHex.startsWith('#'))
        colorHex.prepend('#');

    // With the id "gift", an empty body becomes "gift_Body".
    for (const auto& [text, suffix] : {std::pair{&title, "_Title"}, {&subtitle, "_Subtitle"}, {&body, "_Body"}}) {
        if (text->isEmpty())
            *text = id + suffix;
    }
}

QString GameNotification::ToColorHex(const QColor& color)
{
    return Format("#{0:X2}{1:X2}{2:X2}{3:X2}", color.red(), color.green(), color.blue(), color.alpha());
}

} // namespace Vorlane
