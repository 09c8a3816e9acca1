/*
 * Checks dates and time spans at the edges: the limits of the calendar, text that is no date,
 * changes of the clocks and the cost of converting between zones. The fixture sets the zone of the
 * whole process and puts the previous one back, so the other tests run in the machine's own zone.
 */
#include "Platform/Data/DateTime.h"

#include "Platform/Data/DataError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace Platform {
namespace {

/// One hour ahead of UTC, two from the last Sunday of March to the last Sunday of October.
class DateTimeInCentralEurope : public testing::Test {
protected:
    // In this notation the sign is reversed, so CET-1 lies one hour ahead of UTC. M3.5.0 means the
    // last Sunday of March, and /3 the hour of the change.
    DateTimeInCentralEurope() { SetZone("CET-1CEST,M3.5.0,M10.5.0/3"); }
    ~DateTimeInCentralEurope() override { SetZone(previousZone); }

private:
    static void SetZone(const QByteArray& zone)
    {
        zone.isEmpty() ? qunsetenv("TZ") : qputenv("TZ", zone);
        // The C library takes up a changed TZ for certain only after this call.
        tzset();
    }

    // Initialised before the constructor's body replaces the variable; later it would hold the
    // test's own zone.
    QByteArray previousZone = qgetenv("TZ");
};

TEST(DateTime, CountsTicksFromTheYearOne)
{
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().ToIsoString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToIsoString(), "9999-12-31T23:59:59.9999999");
    // February has no 31st, so the day is cut to the last of the month, the 29th in a leap year.
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2026, 3, 8).DayOfWeek(), DayOfWeek::Sunday);
}

TEST(DateTime, RefusesToLeaveTheCalendar)
{
    EXPECT_THROW(DateTime(2026, 2, 29), DataError);
    EXPECT_THROW(DateTime().AddSeconds(-1), DataError);
    // A number far beyond the range must throw, not wrap round to some valid date.
    EXPECT_THROW(DateTime::MaxValue().AddDays(1e300), DataError);
    for (const char* text : {"", "soon", "2026-13-01", "0000-01-01", "2026-03-05T25:00"})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
}

TEST_F(DateTimeInCentralEurope, ConvertsAcrossChangesOfTheClocks)
{
    // In March the clock jumps from 01:59 to 03:00. In October 02:30 comes twice, and only the
    // offset in the text tells which one is meant.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-29T00:59:00Z", "2026-03-29T01:59:00+01:00"},
        {"2026-03-29T01:00:00Z", "2026-03-29T03:00:00+02:00"},
        {"2026-10-25T00:30:00Z", "2026-10-25T02:30:00+02:00"},
        {"2026-10-25T02:00:00Z", "2026-10-25T03:00:00+01:00"},
    };
    for (const auto& [utc, local] : cases) {
        EXPECT_EQ(DateTime::Parse(utc)->ToLocalTime().ToIsoString().toStdString(), local);
        EXPECT_EQ(DateTime::Parse(local)->ToUniversalTime().ToIsoString().toStdString(), utc);
    }
    // Midnight at -05:30 is 05:30 UTC and so 06:30 here: a text with an offset is read into local
    // time.
    EXPECT_EQ(DateTime::Parse("2026-01-01T00:00:00-05:30"), DateTime(2026, 1, 1, 6, 30));
    // An hour earlier would lie before the first year, so the conversion stops at the minimum and
    // does not throw.
    EXPECT_EQ(DateTime().ToUniversalTime(), DateTime());
}

TEST(DateTime, ChangesZoneWithoutReadingTheMachinesSettingsEachTime)
{
    constexpr int count = 100'000;
    // 100,000 hours span more than eleven years, so the loop crosses many changes of the clocks
    // where the zone has them.
    const DateTime start = DateTime(2026, 3, 5, 14, 30).WithKind(DateTimeKind::Local);
    const auto began = std::chrono::steady_clock::now();
    std::int64_t sum = 0;
    for (int hour = 0; hour < count; ++hour)
        sum += start.AddHours(hour).ToUniversalTime().ToLocalTime().Hour();
    // Took seconds where no TZ names the zone, while each change read the zone's file anew.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
    // Using the sum keeps the conversions from being optimised away.
    EXPECT_GT(sum, 0);
}

TEST(TimeSpan, ReadsItsOwnText)
{
    for (const TimeSpan span : {TimeSpan(), TimeSpan(49, 2, 3), -TimeSpan::FromSeconds(1.5)})
        EXPECT_EQ(TimeSpan::Parse(span.ToString()), span);
    // The hours must stay below 24, so the 49 hours above have to be written as two days and one
    // hour.
    EXPECT_EQ(TimeSpan::Parse("24:00"), std::nullopt);
}

} // namespace
} // namespace Platform
