/*
 * Converts between a count of ticks and calendar fields, time zones and text. Calendar work goes
 * through QDate by way of Julian day numbers, and TicksOf and FromTicks keep results within the
 * years 1 to 9999. Zone conversions instead clamp to that range. ToString lets TimePattern::Expand
 * ask FieldText for each field, and Parse reads the ISO form back.
 */
#include "Platform/Data/DateTime.h"

#include "Platform/Data/DataError.h"
#include "Platform/Data/TimePattern.h"
#include "Platform/Engine/Clock.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>

namespace Platform {

namespace {

using TimePattern::Padded;

// The last tick of 9999-12-31: the number of days in the years 1 to 9999, less one tick.
constexpr std::int64_t maxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
// Day 0 of the tick count, 0001-01-01, as a Julian day number. Adding or subtracting it converts
// between ticks and QDate.
constexpr std::int64_t julianDayOfFirstDate = 1'721'426;
constexpr int lastYear = 9999;

struct StandardPattern {
    const char* name;
    const char* pattern;
};

// Names differ by case, as with d and D. The entry with the empty name serves ToString without a
// pattern.
constexpr std::array standardPatterns{
    StandardPattern{"", "MM/dd/yyyy HH:mm:ss"},
    StandardPattern{"G", "MM/dd/yyyy HH:mm:ss"},
    StandardPattern{"g", "MM/dd/yyyy HH:mm"},
    StandardPattern{"d", "MM/dd/yyyy"},
    StandardPattern{"D", "dddd, dd MMMM yyyy"},
    StandardPattern{"t", "HH:mm"},
    StandardPattern{"T", "HH:mm:ss"},
    StandardPattern{"s", "yyyy-MM-ddTHH:mm:ss"},
    StandardPattern{"o", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
};

QDate CalendarDate(const DateTime& time)
{
    return QDate::fromJulianDay(julianDayOfFirstDate + time.Ticks() / TimeSpan::TicksPerDay);
}

std::optional<std::int64_t> TicksOf(QDate date, QTime time)
{
    // QDate also accepts years before 1 and after 9999, so the range needs its own check.
    if (!date.isValid() || !time.isValid() || date.year() < 1 || date.year() > lastYear)
        return std::nullopt;
    return (date.toJulianDay() - julianDayOfFirstDate) * TimeSpan::TicksPerDay +
           time.msecsSinceStartOfDay() * TimeSpan::TicksPerMillisecond;
}

/// Changing the time zone of the first or the last date must not fail: they stand for "never".
DateTime Clamped(std::int64_t ticks, DateTimeKind kind)
{
    return DateTime::FromTicks(std::clamp<std::int64_t>(ticks, 0, maxTicks), kind);
}

/// The zone of the machine's own settings, read again each frame. Without TZ in the environment, the C library checks
/// those settings on disk at each conversion, which costs many times the rest and told on a series of thousands of
/// dates. A zone that TZ names costs no such check, and is left to the C library, which reads a rule of its own form
/// faster than Qt does.
const QTimeZone* ConfiguredZone()
{
    // NOLINTNEXTLINE(concurrency-mt-unsafe): dates are read on the main thread only
    if (std::getenv("TZ"))
        return nullptr;
    struct Cached {
        std::int64_t frame = -1;
        QTimeZone zone;
    };
    static Cached cached;
    // The zone is looked up once per frame, so a change of the machine's settings shows from the
    // next frame on. The returned pointer refers to this one cached object.
    if (const std::int64_t frame = Clock::FrameCount(); frame != cached.frame)
        cached = {frame, QTimeZone::systemTimeZone()};
    return cached.zone.isValid() ? &cached.zone : nullptr;
}

TimeSpan LocalOffsetAt(const DateTime& utc)
{
    // Relabelling as UTC makes ToQDateTime read the ticks as an instant, whatever kind the caller
    // passed.
    const QDateTime instant = utc.WithKind(DateTimeKind::Utc).ToQDateTime();
    const QTimeZone* zone = ConfiguredZone();
    return TimeSpan(0, 0, zone ? zone->offsetFromUtc(instant) : instant.toLocalTime().offsetFromUtc());
}

TimeSpan OffsetOf(const DateTime& time)
{
    if (time.Kind() == DateTimeKind::Utc)
        return {};

    // Around a change of the clocks an hour is skipped or repeated; the offset from before the change serves both.
    const auto offsetAt = [&](TimeSpan shift) { return LocalOffsetAt(Clamped(time.Ticks() + shift.Ticks(), {})); };
    // The local ticks are read as if they were UTC. A day to either side exceeds any zone's
    // offset, so the two probes fall before and after a nearby change. Clamping keeps them valid
    // at the ends of the calendar.
    const TimeSpan before = offsetAt(TimeSpan::FromDays(-1));
    const TimeSpan after = offsetAt(TimeSpan::FromDays(1));
    // An offset fits if it still applies at the instant it leads to. Take a change from +1 to +2
    // at 01:00 UTC: 03:30 fails with +1 and fits +2, so +2 wins. The skipped 02:30 fits neither
    // and keeps +1. When the clocks go back, a repeated 02:30 fits the earlier offset and keeps
    // it.
    return offsetAt(-before) != before && offsetAt(-after) == after ? after : before;
}

QString OffsetText(const DateTime& time, int count)
{
    const TimeSpan offset = OffsetOf(time);
    return (offset < TimeSpan() ? "-" : "+") + offset.ToString(count == 1 ? "h" : count == 2 ? "hh" : "hh:mm");
}

QString KindText(const DateTime& time)
{
    // Local time carries its offset, UTC a "Z" and an unspecified kind nothing, which are the
    // three endings that Parse tells apart.
    if (time.Kind() == DateTimeKind::Local)
        return time.ToString("zzz");
    return time.Kind() == DateTimeKind::Utc ? "Z" : "";
}

std::optional<QString> FieldText(const DateTime& time, char16_t letter, int count)
{
    constexpr int noon = 12;
    constexpr int century = 100;
    const bool asName = count > 2;
    const QLocale::FormatType nameLength = count == 3 ? QLocale::ShortFormat : QLocale::LongFormat;

    switch (letter) {
    // One or two letters show the year within its century, 2024 as 24; three or more show the
    // whole year.
    case 'y': return Padded(count > 2 ? time.Year() : time.Year() % century, count);
    case 'M': return asName ? QLocale::c().monthName(time.Month(), nameLength) : Padded(time.Month(), count);
    case 'd':
        return asName ? QLocale::c().dayName(CalendarDate(time).dayOfWeek(), nameLength) : Padded(time.Day(), count);
    case 'H': return Padded(time.Hour(), count);
    // Maps 0 to 12, 12 to 12 and 13 to 1, since a 12-hour clock has no hour 0.
    case 'h': return Padded((time.Hour() + noon - 1) % noon + 1, count);
    case 'm': return Padded(time.Minute(), count);
    case 's': return Padded(time.Second(), count);
    case 'f': return TimePattern::Fraction(time.Ticks(), count);
    case 't': return QString(time.Hour() < noon ? "AM" : "PM").left(count);
    case 'z': return OffsetText(time, count);
    case 'K': return KindText(time);
    default: return std::nullopt;
    }
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind timeKind)
    : kind(timeKind)
{
    const std::optional<std::int64_t> count = TicksOf(QDate(year, month, day), QTime(hour, minute, second));
    if (!count)
        throw DataError("There is no such date or time of day");
    ticks = *count;
}

DateTime DateTime::FromTicks(std::int64_t count, DateTimeKind timeKind)
{
    if (count < 0 || count > maxTicks)
        throw DataError("The date is outside the years 1 to 9999");
    DateTime time;
    time.ticks = count;
    time.kind = timeKind;
    return time;
}

DateTime DateTime::MaxValue()
{
    return FromTicks(maxTicks);
}

DateTime DateTime::UnixEpoch()
{
    return {1970, 1, 1, 0, 0, 0, DateTimeKind::Utc};
}

DateTime DateTime::UtcNow()
{
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    // Rounds down to a whole tick, so the result is never later than the clock.
    return UnixEpoch() + TimeSpan::FromTicks(std::chrono::floor<Tick>(Clock::UtcNow().time_since_epoch()).count());
}

std::optional<DateTime> DateTime::Parse(const QString& text)
{
    // Seconds, decimals and zone are optional, but a zone may only follow a time of day. The colon
    // inside an offset may be left out.
    static const QRegularExpression form(R"(^(?<y>\d{4})-(?<M>\d\d)-(?<d>\d\d))"
                                         R"(([T ](?<H>\d\d):(?<m>\d\d)(:(?<s>\d\d)(\.(?<f>\d+))?)?)"
                                         R"((?<zone>Z|(?<sign>[+-])(?<zH>[01]\d)(:?(?<zm>[0-5]\d))?)?)?$)");
    const QRegularExpressionMatch match = form.match(text.trimmed());
    const auto number = [&](const char* group) { return match.captured(group).toInt(); };
    // Groups that did not take part read as 0. A date alone therefore means midnight, and text
    // that does not match at all asks for month 0 and day 0, which TicksOf rejects.
    const std::optional<std::int64_t> wholeSeconds =
        TicksOf(QDate(number("y"), number("M"), number("d")), QTime(number("H"), number("m"), number("s")));
    if (!wholeSeconds)
        return std::nullopt;

    const std::int64_t count = *wholeSeconds + TimePattern::FractionTicks(match.captured("f"));
    const QString zone = match.captured("zone");
    if (zone.isEmpty() || zone == "Z")
        return FromTicks(count, zone.isEmpty() ? DateTimeKind::Unspecified : DateTimeKind::Utc);

    const int sign = match.captured("sign") == "-" ? -1 : 1;
    // Local time is UTC plus the offset, so the offset is taken away: 12:00+02:00 is 10:00 UTC. An
    // offset that leads past the first or last date is clamped instead of throwing.
    return Clamped(count - sign * TimeSpan(number("zH"), number("zm"), 0).Ticks(), DateTimeKind::Utc).ToLocalTime();
}

int DateTime::Year() const
{
    return CalendarDate(*this).year();
}

int DateTime::Month() const
{
    return CalendarDate(*this).month();
}

int DateTime::Day() const
{
    return CalendarDate(*this).day();
}

DayOfWeek DateTime::DayOfWeek() const
{
    // Qt counts Monday as 1 to Sunday as 7, and the remainder by 7 turns Sunday into 0.
    return static_cast<Platform::DayOfWeek>(CalendarDate(*this).dayOfWeek() % Qt::Sunday);
}

DateTime DateTime::AddMonths(int months) const
{
    const QDate date = CalendarDate(*this).addMonths(months);
    // The date is rebuilt at midnight, then gets its kind and time of day back. A result outside
    // the years 1 to 9999 throws in the constructor.
    return DateTime(date.year(), date.month(), date.day()).WithKind(kind) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const
{
    return kind == DateTimeKind::Local ? *this : Clamped(ticks + LocalOffsetAt(*this).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const
{
    return Clamped(ticks - OffsetOf(*this).Ticks(), DateTimeKind::Utc);
}

QDateTime DateTime::ToQDateTime() const
{
    // An unspecified kind is passed on as local time, and ticks below a millisecond are dropped.
    return {CalendarDate(*this), QTime(Hour(), Minute(), Second(), Millisecond()),
            kind == DateTimeKind::Utc ? Qt::UTC : Qt::LocalTime};
}

QString DateTime::ToString(const QString& pattern) const
{
    // Only a pattern that equals a name as a whole is replaced: "d" alone is the short date, while
    // the d in "d MMMM" is the day of the month.
    const auto standard =
        std::ranges::find_if(standardPatterns, [&](const StandardPattern& entry) { return pattern == entry.name; });
    return TimePattern::Expand(standard == standardPatterns.end() ? pattern : standard->pattern,
                               [this](char16_t letter, int count) { return FieldText(*this, letter, count); });
}

QString DateTime::ToIsoString() const
{
    static const QRegularExpression needlessDecimals(R"(\.?0*$)");
    // Trailing zeros go, and the point with them if no digit is left: ".5000000" becomes ".5" and
    // ".0000000" nothing.
    return ToString("s") + ToString(".fffffff").remove(needlessDecimals) + KindText(*this);
}

DateTime DateTime::operator+(TimeSpan span) const
{
    // Capping the span keeps the sum from overflowing, and the cap still lies past the last date,
    // so FromTicks throws. A negative span cannot overflow, because ticks is never below 0.
    return FromTicks(ticks + std::min(span.Ticks(), maxTicks + 1), kind);
}

} // namespace Platform
