#pragma once

#include "Platform/Data/DateTime.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::IubendaUtils {

/// Reads exactly "yyyy-MM-ddTHH:mm:sszzz" and answers in local time. Throws `DataError` for anything else.
DateTime ParseTimestamp(const QString& text);
TimeSpan GetTimestampAge(const QString& text);

} // namespace Vorlane::IubendaUtils
