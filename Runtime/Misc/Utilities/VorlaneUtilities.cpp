#include "Runtime/Misc/Utilities/VorlaneUtilities.h"

#include "Platform/Engine/Random.h"
#include "Platform/Engine/Stage.h"
#include "Platform/Widgets/LayoutController.h"
#include "Runtime/Debug/Debug.h"

#include <QQuickItem>

namespace Vorlane::VorlaneUtilities {

bool CheckProbability(double probabilityPercentile)
{
    const double draw = Random::Range(0.0, 100.0);
    const bool success = draw <= probabilityPercentile;
    Debug::LogFormat("Checked probability,{0} = {1}<={2}", success, static_cast<float>(draw),
                     static_cast<float>(probabilityPercentile));
    return success;
}

int CompareDate(DateTime date1, DateTime date2)
{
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
    for (; item && item != Stage::Root(); item = item->parentItem())
        names.prepend(item->objectName());
    return names.join('/');
}

} // namespace Vorlane::VorlaneUtilities
