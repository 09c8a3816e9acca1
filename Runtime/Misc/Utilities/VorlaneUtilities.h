#pragma once

#include "Platform/Data/DateTime.h"
#include "Runtime/Misc/Utilities/CheckProbability.h"
#include "Runtime/Namespaces.h"

class QQuickItem;

namespace Vorlane::VorlaneUtilities {

/// The days from the calendar date of `date1` to that of `date2`; negative when `date2` is earlier.
int CompareDate(DateTime date1, DateTime date2);

/// Lays the item and all below it out at once. Null or hidden: nothing happens.
void RefreshContentFitter(QQuickItem* item);

/// The names from the root object down to the item, joined by "/".
QString GetSceneObjectPath(const QQuickItem* item);

} // namespace Vorlane::VorlaneUtilities
