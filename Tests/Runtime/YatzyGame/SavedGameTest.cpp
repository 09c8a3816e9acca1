/*
 * Checks that a game turned into JSON and back plays on unchanged, that the JSON keeps its layout,
 * and that damaged JSON is refused. A headless table is played, turned into text or a JSON tree,
 * and then compared, damaged at a single path, or written to the file a slot loads. Restoring
 * either gives a game or throws DataError, and the slot turns such a failure into a log line and
 * an empty result.
 */
#include "Runtime/YatzyGame/SavedGame.h"

#include "Platform/Data/JsonTree.h"
#include "Platform/Data/SecureRandom.h"
#include "Platform/Engine/Random.h"
#include "Runtime/Files/JsonObjectLocalFile.h"
#include "Runtime/YatzyGame/SavedGameSlot.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/HeadlessGame.h"

namespace Yatzy {
namespace {

using enum GameplayType;
using SavedGameTest = Testing::EngineTest;

QString JsonOf(const HeadlessGame& table)
{
    return ToJson(SavedGame::Of(table.game));
}

// Both generators are seeded right before the move, so two tables in the same state get the same
// dice and the same choices. The seeds are not part of a table, so one call cannot serve two
// tables: the first move would use up numbers the second one needs.
void PlayWithLuck(HeadlessGame& table, int seed)
{
    Random::Seed(seed);
    SecureRandom::UseSeed(seed);
    table.PlayRobotMove();
}

JsonTree GameAfterOneTurn()
{
    HeadlessGame table({.type = GT_VsRobot});
    table.Score({3, 3, 3, 1, 2}, YatzyWinCategoryType::THREES);
    return ParseJson(JsonOf(table));
}

TEST_F(SavedGameTest, AGameRestoredAtEveryStepPlaysLikeTheOriginal)
{
    for (const GameplayType type : {GT_Solo_Double, GT_VsRobot}) {
        HeadlessGame original({.type = type, .level = 2, .yatzyRules = true});
        QString saved = JsonOf(original);
        // The copy is rebuilt from the text of the previous copy, while the original plays on
        // without a break. A value lost in one round trip is therefore carried into the following
        // steps and shows up as a difference. The step number doubles as the seed, so a failing
        // step can be repeated.
        for (int step = 0; !original.IsOver(); ++step) {
            HeadlessGame restored(FromJson<SavedGame>(saved).Restore());
            PlayWithLuck(original, step);
            PlayWithLuck(restored, step);
            saved = JsonOf(restored);
            ASSERT_EQ(saved, JsonOf(original)) << "step " << step;
            ASSERT_EQ(restored.offered, original.offered);
        }
    }
}

TEST_F(SavedGameTest, KeepsTheFileFormat)
{
    const JsonTree game = GameAfterOneTurn();
    const JsonTree& player = game["gamePlayers"][0];
    EXPECT_EQ(game["gamePlayType"], 3);
    // The dumped text is compared whole, so the order of the keys and the digits of the numbers
    // count as well. Three threes give 9 points, and 0.029999733 is what 9 minus 8.97 gives in
    // single precision.
    EXPECT_EQ(player["rules"][2].dump(),
              R"({"TNSConstant":8.97,"NegativeOrderValue":2,"winCategoryType":2,"pointsMultiplier":1,"bonusPoints":0,)"
              R"("_points":9,"_submited":true,"points":9,"submited":true,"TNSPart":9,"APSpartOffset":0.029999733,)"
              R"("APSpart":0.029999733})");
    // Box 13 is the bonus box. It has already added up the 9 points, as threes belong to the upper
    // boxes.
    EXPECT_EQ(player["rules"][13]["sumOf6Categories"], 9);
    EXPECT_EQ(player["DiceGameHand"]["items"][0].dump(),
              R"({"faces":{"0":1,"1":2,"2":3,"3":4,"4":5,"5":6},"currentFaceIndex":2,"held":false,"value":3})");
    EXPECT_EQ(player["lastCategorySubmitState"].dump(),
              R"({"categoryIndex":2,"diceValues":[3,3,3,1,2],"rollsLeft":3})");
    EXPECT_TRUE(game["gamePlayers"][1]["lastCategorySubmitState"].is_null());
}

TEST_F(SavedGameTest, RefusesWhatCannotBePlayed)
{
    // Each pair is a JSON pointer and the value put there. Many lie just past a limit: with two
    // players index 2 is one too many, and a die's face index runs from 0 to 5. The largest int as
    // points would overflow as soon as anything is added to it.
    const std::pair<const char*, const char*> damages[] = {
        {"/gamePlayType", "9"},
        {"/gamePlayType", "0"},
        {"/gamePlayers", "[]"},
        {"/rulesCount", "14"},
        {"/activePlayerIndex", "2"},
        {"/lastPlayerSubmitedIndex", "2"},
        {"/lastPlayerSubmitedIndex", "1"},
        {"/TNSConstants", "[1]"},
        {"/gamePlayers/1/PlayerName", R"("MainPlayer")"},
        {"/gamePlayers/1/TotalRollsLeft", "4"},
        {"/gamePlayers/1/TotalRollsLeft", "-1"},
        {"/gamePlayers/0/rules", "[]"},
        {"/gamePlayers/0/rules/3/winCategoryType", "13"},
        {"/gamePlayers/0/rules/3/points", "2147483647"},
        {"/gamePlayers/0/DiceGameHand/items", "[]"},
        {"/gamePlayers/0/DiceGameHand/items/4/currentFaceIndex", "6"},
        {"/gamePlayers/0/DiceGameHand/items/4/faces/5", "9"},
        {"/gamePlayers/0/lastCategorySubmitState/categoryIndex", "14"},
        {"/gamePlayers/0/lastCategorySubmitState/diceValues/0", "7"},
        {"/gamePlayers/0/lastCategorySubmitState/rollsLeft", "5"},
    };
    const JsonTree sound = GameAfterOneTurn();
    // The undamaged game has to pass first, or the refusals below could come from something other
    // than the damage.
    EXPECT_NO_THROW(std::ignore = FromJsonTree<SavedGame>(sound).Restore());
    for (const auto& [path, value] : damages) {
        // A fresh copy for each entry keeps the damages from adding up. Looking up the path
        // happens outside EXPECT_THROW, so a path that no longer exists fails the test and is not
        // mistaken for a refusal.
        JsonTree damaged = sound;
        damaged.at(JsonTree::json_pointer(path)) = ParseJson(value);
        EXPECT_THROW(std::ignore = FromJsonTree<SavedGame>(damaged).Restore(), DataError) << path << " = " << value;
    }
}

TEST_F(SavedGameTest, ASlotWhoseFileCannotBePlayedHasNoGame)
{
    JsonTree damaged = GameAfterOneTurn();
    const SavedGameSlot slot(GT_VsRobot);
    // The tree is captured by reference, so each call writes it as it is at that moment: whole at
    // first, damaged later.
    const auto write = [&] {
        JsonObjectLocalFile<SavedGame>(SavedGameSlot::GetRelativeGameStateFileName(GT_VsRobot), true)
            .Save(QString::fromStdString(damaged.dump()));
    };
    write();
    ASSERT_TRUE(slot.Load());

    damaged["gamePlayers"][0]["DiceGameHand"]["items"][2]["currentFaceIndex"] = 7;
    write();
    ExpectLog("Trying to load last game state failed: The saved game has an impossible face index");
    EXPECT_FALSE(slot.Load());

    // A marker whose game is gone is a failed restore too, and reported as one.
    Device::Data().Remove(SavedGameSlot::GetRelativeGameStateFileName(GT_VsRobot));
    ExpectLog("Trying to load last game state failed: " +
              Device::Data().PathOf(SavedGameSlot::GetRelativeGameStateFileName(GT_VsRobot)));
    EXPECT_FALSE(slot.Load());
}

} // namespace
} // namespace Yatzy
