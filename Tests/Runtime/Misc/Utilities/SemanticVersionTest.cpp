/*
 * Checks how version texts are parsed, printed, compared and converted from old integer versions.
 * Parsing forgives odd parts, but a text with fewer than three becomes 0.0.0(0), whatever its
 * build number. Comparisons accept a plain text on either side.
 */
#include "Runtime/Misc/Utilities/Versioning.h"
#include "Tests/Support/EngineTest.h"

using namespace Vorlane;

namespace {

using SemanticVersionTest = Testing::EngineTest;

TEST_F(SemanticVersionTest, ParsesLenientlyAndLogsOnlyAMissingPart)
{
    ExpectLog("\"1.2\" has fewer than three parts");
    const std::vector<std::array<QString, 3>> cases{
        {"1.2.3.4", "56", "1.2.3.4(56)"}, {" 1.2.3 ", " 7\n", "1.2.3(7)"}, {"1.2.x", "beta", "1.2.0(0)"},
        {"1..3..", "", "1.0.3..(0)"},     {"1.2", "9", "0.0.0(0)"},
    };
    // Whatever follows the third number is kept as text, as in "1..3..", while an empty or
    // unreadable part counts as 0.
    for (const auto& [version, build, text] : cases)
        EXPECT_EQ(SemanticVersion(version, build).ToString(), text);

    EXPECT_GT(Versioning::AppVersion(), "0.0.0");
    EXPECT_GT(Versioning::AppVersion().buildNumber, 0);
    EXPECT_EQ(Versioning::SDKVersion().ToStringNoBuildNumber(), Versioning::GetSDKVersion());
}

TEST_F(SemanticVersionTest, ComparesItsThreeNumbersOnly)
{
    // Compared as text, 1.9.9 would come out higher.
    EXPECT_GT(SemanticVersion("1.10.0"), SemanticVersion("1.9.9"));
    EXPECT_LT("1.9.9", SemanticVersion("2.0.5"));
    EXPECT_EQ(SemanticVersion("1.2.3.9", "9"), SemanticVersion("1.2.3", "7"));
    EXPECT_NE(SemanticVersion("1.2.3"), SemanticVersion("1.2.4"));
}

TEST_F(SemanticVersionTest, ConvertsLegacyIntegers)
{
    // 105, 215 and 305 lose 100 and then split off their last digit: 215 leaves 115, so 11 and 5.
    // 95 loses 10 instead, and 1234 gives its first three digits. Order is not kept: 95 ends up
    // above 305.
    const std::map<int, QString> cases{{-4, "0.0.0"},   {0, "0.0.0"},    {95, "1.85.0"}, {105, "1.0.5"},
                                       {215, "1.11.5"}, {305, "1.20.5"}, {1234, "1.2.3"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(SemanticVersion::ConvertLegacyIntegerVersion(number).ToStringNoBuildNumber(), text);
}

} // namespace
