#include "Platform/Data/Format.h"

#include <gtest/gtest.h>

#include <limits>

namespace Platform {
namespace {

NAMED_ENUM(Weather, Sun, Rain);

TEST(Format, ShowsEachKindOfValue)
{
    const DateTime date = DateTime(2026, 3, 5, 14, 7, 9, DateTimeKind::Utc).AddSeconds(0.5);
    const struct {
        const char* text;
        FormatArg value;
        const char* expected;
    } cases[] = {
        {"{{{0}}} {0}", "{1}", "{{1}} {1}"},
        {"{0}", true, "True"},
        {"{0}", Weather::Rain, "Rain"},
        {"[{0}]", std::optional<int>(), "[]"},
        {"{0,3}|{0,-3}|", 7, "  7|7  |"},
        {"{0}", 0.1F, "0.1"},
        {"{0}", 5.0, "5"},
        {"{0}", 1e21, "1E+21"},
        {"{0}", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {"{0:D3} {0:X2} {0:F1}", 10, "010 0A 10.0"},
        {"{0:N0}", -1234567, "-1,234,567"},
        {"{0:00.000} {0:0.##} {0:#.0} {0:0%}", 0.5, "00.500 0.5 .5 50%"},
        {"{0:F0}", 2.5, "2"},
        {"{0:F0}", 3.5, "4"},
        {"{0:F1}", -0.01, "0.0"},
        {R"({0:s\.fff})", TimeSpan::FromSeconds(63.0459), "3.045"},
        {"{0}", -TimeSpan::FromHours(25.5), "-1.01:30:00"},
        {"{0:mmddyy_hhmmss}", date, "070526_020709"},
        {"{0}|{0:T}|{0:dd/MM HH:mm}", date, "03/05/2026 14:07:09|14:07:09|05/03 14:07"},
        {"{0:o}", date, "2026-03-05T14:07:09.5000000Z"},
        {"{0:ddd d MMMM 'at' h tt}", date, "Thu 5 March at 2 PM"},
    };
    for (const auto& [text, value, expected] : cases)
        EXPECT_EQ(Format(text, value).toStdString(), expected) << text;
}

TEST(Format, RefusesBadTexts)
{
    for (const char* text : {"{", "}", "a{0", "{}", "{x}", "{1}", "{-1}", "{0}}", "{0,999999}", "{0,99999999999}",
                             "{0:F999}", "{0:Q}", "{99999999999}"})
        EXPECT_THROW(Format(text, 1), DataError) << text;

    EXPECT_THROW(Format("{0:'open}", DateTime()), DataError);
    EXPECT_THROW(Format(QString("{0}").repeated(10'000), QString(10'000, 'x')), DataError);
}

TEST(Format, RoundsHalfToEven)
{
    EXPECT_EQ(RoundToInt(0.5), 0);
    EXPECT_EQ(RoundToInt(-1.5), -2);
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundHalfToEven(0.125, 2), 0.12);
}

} // namespace
} // namespace Platform
