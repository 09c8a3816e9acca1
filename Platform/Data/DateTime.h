#pragma once

#include "Platform/Data/TimeSpan.h"

class QDateTime;

namespace Platform {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of day in the years 1 to 9999, as ticks of 100 ns since 0001-01-01, which is also the default.
/// Comparing and subtracting look at the ticks alone: bring both sides to the same kind first.
/// Whatever would leave the calendar throws `DataError`.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind timeKind = DateTimeKind::Unspecified);

    static DateTime FromTicks(std::int64_t count, DateTimeKind timeKind = DateTimeKind::Unspecified);
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();

    /// These read the engine's clock, which tests set and step.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime Today() { return Now().Date(); }

    /// Reads ISO 8601. A closing "Z" gives UTC, an offset gives local time, and neither an unspecified kind.
    static std::optional<DateTime> Parse(const QString& text);

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    Platform::DayOfWeek DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }

    /// Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::TicksPerDay); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    /// A day that the target month lacks becomes its last day.
    DateTime AddMonths(int months) const;

    /// The same ticks with another kind.
    DateTime WithKind(DateTimeKind timeKind) const { return FromTicks(ticks, timeKind); }
    /// Takes an unspecified kind for UTC.
    DateTime ToLocalTime() const;
    /// Takes an unspecified kind for local time.
    DateTime ToUniversalTime() const;
    /// For showing a date in the form of a `QLocale`.
    QDateTime ToQDateTime() const;

    /// The pattern uses y, M (month), d, H, h, m (minute), s, f, t, z and K, or is one of the letters d, D, t, T, g, G
    /// (the default), s and o. The result does not depend on the device's locale.
    QString ToString(const QString& pattern = {}) const;
    /// The form that `Parse` reads back without loss, with no more decimals than needed.
    QString ToIsoString() const;

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

} // namespace Platform
