/*
 * Turns the consent service's timestamps into local times and ages.
 */
#include "Runtime/Bridges/Iubenda/IubendaUtils.h"

#include "Platform/Data/DataError.h"

#include <QRegularExpression>

namespace Vorlane::IubendaUtils {

DateTime ParseTimestamp(const QString& text)
{
    // Checks the shape, not the ranges: month 13 fits, so a failed parse has to end in the same
    // error.
    static const QRegularExpression form(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$)");
    const auto time = form.match(text).hasMatch() ? DateTime::Parse(text) : std::nullopt;
    if (!time)
        throw DataError("Not a timestamp: " + text);
    return time->ToLocalTime();
}

TimeSpan GetTimestampAge(const QString& text)
{
    return DateTime::Now() - ParseTimestamp(text);
}

} // namespace Vorlane::IubendaUtils
