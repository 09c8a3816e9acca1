#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

namespace Platform {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond)
    {
    }

    static constexpr TimeSpan FromTicks(std::int64_t count)
    {
        TimeSpan span;
        span.ticks = count;
        return span;
    }

    /// These throw `DataError` for an amount that is not a number or far longer than the calendar.
    static TimeSpan FromSeconds(double amount) { return FromUnits(amount, TicksPerSecond); }
    static TimeSpan FromMinutes(double amount) { return FromUnits(amount, TicksPerMinute); }
    static TimeSpan FromHours(double amount) { return FromUnits(amount, TicksPerHour); }
    static TimeSpan FromDays(double amount) { return FromUnits(amount, TicksPerDay); }

    /// Reads "[-][d.]hh:mm[:ss[.fffffff]]".
    static std::optional<TimeSpan> Parse(const QString& text);

    constexpr std::int64_t Ticks() const { return ticks; }

    /// The components, each with the sign of the span: 90 minutes are 1 hour and 30 minutes.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks % TicksPerDay / TicksPerHour); }
    constexpr int Minutes() const { return static_cast<int>(ticks % TicksPerHour / TicksPerMinute); }
    constexpr int Seconds() const { return static_cast<int>(ticks % TicksPerMinute / TicksPerSecond); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks % TicksPerSecond / TicksPerMillisecond); }

    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }

    /// Without a pattern: "[-][d.]hh:mm:ss[.fffffff]". A pattern uses d, h, m, s and f and shows no sign.
    QString ToString(const QString& pattern = {}) const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return FromTicks(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    static TimeSpan FromUnits(double amount, std::int64_t ticksPerUnit);

    std::int64_t ticks = 0;
};

} // namespace Platform
