/*
 * Checks that a table of game modes numbers them by position and finds them by that number or by
 * name.
 */
#include "Runtime/Misc/GameModeSettings.h"

#include "Platform/Data/Json.h"

namespace Vorlane {
namespace {

TEST(GameModeSettingsTest, FindsModesByPositionAndByNameInAnyCase)
{
    const auto table = FromJson<GameModeSettings>(R"({"GameModes":[{"Name":"Quick","Index":7},{"Name":"Long"}]})");

    // The stored Index of 7 gives way to the position 0, so looking up 7 finds nothing.
    EXPECT_EQ(table.DefaultMode().Index, 0);
    EXPECT_EQ(table.GetGameMode("LONG"), table.GetGameMode(1));
    EXPECT_EQ(table.GetGameMode(1)->Index, 1);
    EXPECT_EQ(table.GetGameMode(7), nullptr);
    EXPECT_EQ(table.GetGameMode("Short"), nullptr);
}

TEST(GameModeSettingsTest, RefusesMissingAndRepeatedNames)
{
    // Names that differ in case alone count as repeated, since a lookup could not tell them apart.
    EXPECT_THROW(FromJson<GameModeSettings>(R"({"GameModes":[{"Name":"Quick"},{"Name":"QUICK"}]})"), DataError);
    EXPECT_THROW(FromJson<GameModeSettings>(R"({"GameModes":[{}]})"), DataError);
}

} // namespace
} // namespace Vorlane
