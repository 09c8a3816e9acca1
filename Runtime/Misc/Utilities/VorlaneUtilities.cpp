/*
 * Small helpers for calendar dates and for items of the scene.
 */
#include "Runtime/Misc/Utilities/VorlaneUtilities.h"

#include "Platform/Engine/Stage.h"
#include "Platform/Widgets/LayoutController.h"

#include <QQuickItem>

namespace Vorlane::VorlaneUtilities {

int CompareDate(DateTime date1, DateTime date2)
{
    // Times of day are dropped before subtracting, so 23:59 to 00:01 the next day counts as 1.
    return (date2.Date() - date1.Date()).Days();
}

void RefreshContentFitter(QQuickItem* item)
{
    if (item && item->isVisible())
        RebuildLayouts(item);
}

QString GetSceneObjectPath(const QQuickItem* item)
{
    QStringList names;
    // Stops before the stage's root, whose name is left out; the root itself and null give an
    // empty path.
    for (; item && item != Stage::Root(); item = item->parentItem())
        names.prepend(item->objectName());
    return names.join('/');
}

} // namespace Vorlane::VorlaneUtilities
