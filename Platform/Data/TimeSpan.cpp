/*
 * Makes time spans from amounts and text, and turns them back into text. Parsing and formatting
 * leave the decimals of a second to `TimePattern`, and the default format is itself a pattern that
 * goes through `ToString` again.
 */
#include "Platform/Data/TimeSpan.h"

#include "Platform/Data/DataError.h"
#include "Platform/Data/TimePattern.h"

#include <QRegularExpression>

#include <cmath>

namespace Platform {

TimeSpan TimeSpan::FromUnits(double amount, std::int64_t ticksPerUnit)
{
    // Longer than the calendar, and short enough that adding a span to a date cannot overflow.
    constexpr double maxTicks = 4e18;
    const double exact = amount * static_cast<double>(ticksPerUnit);
    // NaN needs its own test because it compares false with any limit. The limit also keeps the
    // rounded result within 64 bits.
    if (std::isnan(exact) || std::abs(exact) > maxTicks)
        throw DataError("The time span is too long");
    return FromTicks(std::llround(exact));
}

std::optional<TimeSpan> TimeSpan::Parse(const QString& text)
{
    // Seconds may be missing, but a fraction needs them. Six digits of days keep both the `int`
    // and the tick count in range.
    static const QRegularExpression form(R"(^(?<minus>-)?((?<d>\d{1,6})\.)?(?<h>[01]?\d|2[0-3]):(?<m>[0-5]?\d))"
                                         R"((:(?<s>[0-5]?\d)(\.(?<f>\d+))?)?$)");
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;

    // A group that took no part is empty and reads as 0, so "1:30" has no days and no seconds.
    const auto number = [&](const char* group) { return match.captured(group).toInt(); };
    const TimeSpan span = TimeSpan(number("h"), number("m"), number("s")) +
                          FromTicks(number("d") * TicksPerDay + TimePattern::FractionTicks(match.captured("f")));
    // The parts are read without a sign and negated together: "-1.02:00" is minus 26 hours.
    return match.captured("minus").isEmpty() ? span : -span;
}

QString TimeSpan::ToString(const QString& pattern) const
{
    if (pattern.isEmpty()) {
        // The built pattern is never empty, so this calls itself just once. The minus sign, dot
        // and colons have no field text and are copied: minus 90 minutes gives "-01:30:00".
        return ToString(QString(ticks < 0 ? "-" : "") + (Days() != 0 ? "d." : "") + "hh:mm:ss" +
                        (ticks % TicksPerSecond != 0 ? ".fffffff" : ""));
    }
    return TimePattern::Expand(pattern, [this](char16_t letter, int count) -> std::optional<QString> {
        switch (letter) {
        // The components carry the sign of the span, which would otherwise show up in every field.
        case 'd': return TimePattern::Padded(std::abs(Days()), count);
        case 'h': return TimePattern::Padded(std::abs(Hours()), count);
        case 'm': return TimePattern::Padded(std::abs(Minutes()), count);
        case 's': return TimePattern::Padded(std::abs(Seconds()), count);
        case 'f': return TimePattern::Fraction(std::abs(ticks % TicksPerSecond), count);
        default: return std::nullopt;
        }
    });
}

} // namespace Platform
