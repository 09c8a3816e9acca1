/*
 * Tests the rules of the game without any views: rolls, turns, undo, the upper bonus, the second
 * grid, extra Yatzys and the robot's luck. A headless table throws given dice and fills given
 * boxes, and the tests compare what it offers next and how many points stand. Score throws the
 * dice and fills a box in one go, while Roll and Fill do the two halves apart.
 */
#include "Runtime/YatzyGame/Category/YatzyBonusCategory.h"
#include "Tests/Support/HeadlessGame.h"

namespace Yatzy {
namespace {

using enum GameplayType;
using enum YatzyActionType;
using enum YatzyWinCategoryType;
using testing::ElementsAre;
using YatzyGameDataTest = testing::Test;

constexpr DieValues fiveFours{4, 4, 4, 4, 4};
// Adds up to 16 in chance, and has neither three of a kind nor a straight.
constexpr DieValues nothingMuch{1, 2, 2, 5, 6};

/// Three of each value from Twos up: 60 points.
void FillTwosToSixes(HeadlessGame& table, int grid = 0)
{
    // The ones are mere padding, as a box counts its own value. The total is left 3 short of the
    // 63 needed for the bonus.
    for (int value = 2; value <= 6; ++value)
        table.Score({value, value, value, 1, 1}, UpperCategoryOf(value), grid);
}

TEST_F(YatzyGameDataTest, ATurnOffersThreeRollsAndThenTheExtraOne)
{
    HeadlessGame table;
    // Each entry is what must be offered before the next throw. A box cannot be filled before the
    // first one, and the fourth throw is the extra one.
    for (const YatzyActions& expected : std::vector<YatzyActions>{
             {Roll}, {SubmitToCategory, Roll}, {SubmitToCategory, Roll}, {SubmitToCategory, ExtraRoll}}) {
        EXPECT_EQ(table.offered, expected);
        table.Roll(nothingMuch);
    }
    EXPECT_THAT(table.offered, ElementsAre(SubmitToCategory));
    EXPECT_EQ(table.player().ExtraRollCount, 3);
}

TEST_F(YatzyGameDataTest, PlayersAlternateAndStartEachRoundAfresh)
{
    HeadlessGame table({.type = GT_VsLocal});
    table.Roll(nothingMuch);
    table.Hold({1, 2});
    table.Roll(fiveFours);
    // Dice 1 and 2 were held and keep their twos; the other three take the new fours.
    EXPECT_THAT(table.player().DiceGameHand.Values(), ElementsAre(4, 2, 2, 4, 4));
    table.Fill(FULL_HOUSE);
    EXPECT_EQ(table.player().PlayerName, "SecondPlayer");
    // The round moves on when both players have filled a box, not after the first.
    EXPECT_EQ(table.game.CurrentRoundIndex(), 0);

    table.Score(nothingMuch, CHANCE);
    EXPECT_TRUE(table.player().isMainPlayer());
    EXPECT_EQ(table.game.CurrentRoundIndex(), 1);
    EXPECT_EQ(table.game.CurrentRoundRollID, 0);
    EXPECT_EQ(table.player().DicesSelectedCount(), 0);
    EXPECT_THAT(table.offered, ElementsAre(Roll));
}

TEST_F(YatzyGameDataTest, UndoGivesTheLastFillerTheirMomentBack)
{
    HeadlessGame table({.type = GT_VsLocal});
    // With no box filled yet there is nothing to take back, and the game stays as it was.
    table.game.UndoLastSubmition();
    EXPECT_THAT(table.offered, ElementsAre(Roll));

    table.Score(fiveFours, YATZY);
    table.Roll(fiveFours);
    table.Score(nothingMuch, TWOS);
    table.game.UndoLastSubmition();

    EXPECT_EQ(table.player().PlayerName, "SecondPlayer");
    // The second player had thrown twice, once with Roll and once within Score, so one of the
    // three rolls is left. The dice return too: chance then gives 1+2+2+5+6 = 16.
    EXPECT_EQ(table.player().StandardRollsLeft(), 1);
    EXPECT_EQ(table.player().TotalPoints(), 0);
    table.Fill(CHANCE);
    EXPECT_EQ(table.game.gamePlayers[1].TotalPoints(), 16);
    EXPECT_TRUE(table.player().isMainPlayer());
}

TEST_F(YatzyGameDataTest, TheBonusFollowsTheFilledUpperBoxes)
{
    HeadlessGame table;
    FillTwosToSixes(table);
    table.Roll({1, 1, 1, 2, 3});
    EXPECT_EQ(table.player().TotalPoints(), 60) << "points in an open box do not count";

    table.Fill(ONES);
    EXPECT_EQ(table.player().TotalPoints(), 63 + 35);
    EXPECT_EQ(table.game.CurrentRoundIndex(), 6) << "the bonus box is no round";

    table.game.UndoLastSubmition();
    // Two ones instead of three end at 62, one point short of the bonus.
    table.Score({1, 1, 2, 2, 3}, ONES);
    EXPECT_EQ(table.player().TotalPoints(), 62);
}

TEST_F(YatzyGameDataTest, AShortGameHasTheLowerBonusTarget)
{
    YatzyGameData game(nullptr, false, false, {}, {}, 3);
    // The target is already in place when the player has been added.
    EXPECT_EQ(game.AddPlayer({PlayerNames::MainPlayer, false}).BonusCategory(0).targetBonusPoints, 16);
}

TEST_F(YatzyGameDataTest, TheSecondGridDoublesEverythingButTheExtraYatzyBonus)
{
    HeadlessGame table({.type = GT_Solo_Double, .yatzyRules = true});
    FillTwosToSixes(table, 1);
    table.Score({1, 1, 1, 2, 3}, ONES, 1);
    // The doubling takes in the bonus of 35 as well, which makes 196.
    EXPECT_EQ(table.player().TotalPoints(), 2 * (63 + 35));

    table.Score(fiveFours, YATZY, 0);
    table.Score(fiveFours, CHANCE, 0); // No bonus yet: a Yatzy box is open.
    table.Score(fiveFours, YATZY, 1);
    table.Score(fiveFours, FULL_HOUSE, 1);
    // After the 196 come 50 for the first Yatzy, 20 for chance, 100 for the doubled second Yatzy,
    // 50 for the doubled full house, and the extra bonus of 100, which is not doubled. The five
    // fours in chance earned no bonus, so they are not among the three Yatzys.
    EXPECT_EQ(table.player().TotalPoints(), 196 + 50 + 20 + 100 + 50 + 100);
    EXPECT_EQ(table.player().TotalYatzys(), 3);
}

TEST_F(YatzyGameDataTest, TheExtraYatzyBonusNeedsItsRuleAScoredYatzyAndAnother)
{
    // In the last case the Yatzy box is filled with 0 points, which closes the way to the bonus.
    // Without a bonus, five of a kind in chance does not count as a Yatzy either.
    const struct {
        bool rule;
        DieValues inYatzyBox;
        DieValues inChance;
        int bonus;
        int yatzys;
    } cases[] = {
        {true, fiveFours, fiveFours, 70, 2},
        {false, fiveFours, fiveFours, 0, 1},
        {true, fiveFours, nothingMuch, 0, 1},
        {true, nothingMuch, fiveFours, 0, 0},
    };
    for (const auto& [rule, inYatzyBox, inChance, bonus, yatzys] : cases) {
        HeadlessGame table({.yatzyRules = rule, .settings = {.extraYatzyPoints = 70}});
        table.Score(inYatzyBox, YATZY);
        table.Score(inChance, CHANCE);
        EXPECT_EQ(table.player().Category(CategoryIndexOf(CHANCE)).bonusPoints, bonus);
        EXPECT_EQ(table.player().TotalYatzys(), yatzys);
    }

    HeadlessGame table({.yatzyRules = true, .settings = {.extraYatzyPoints = 70}});
    table.Score(fiveFours, YATZY);
    table.extraYatzyPointsNow = 50;
    table.Score(fiveFours, CHANCE);
    EXPECT_EQ(table.player().Category(CategoryIndexOf(CHANCE)).bonusPoints, 50)
        << "the bonus is the one that applies when the box is filled";
}

TEST_F(YatzyGameDataTest, OnlyTheStrongestRobotKeepsEveryLuckyFirstRoll)
{
    // Without the dice chances, 36.7% of all throws show three of a kind or a straight.
    for (const auto& [level, expected] : {std::pair{4, 0.367}, {3, 0.367 * 0.367}}) {
        constexpr int turns = 3000;
        HeadlessGame table({.level = level, .robotsOnly = true, .settings = {.robotRollProbabilityPercent = 0}});
        int lucky = 0;
        for (int turn = 0; turn < turns; ++turn) {
            // Makes each throw the first of a turn, the one the test is about.
            table.player().ResetRolls();
            table.player().RollDices();
            lucky += table.player().HasTrip() || table.player().HasStraightSmall() ? 1 : 0;
        }
        // Over 3000 turns the standard deviation is at most about 0.009, so the tolerance is some
        // five times that. It is still far smaller than the gap of 0.23 between the two levels.
        EXPECT_NEAR(double(lucky) / turns, expected, 0.045) << "level " << level;
    }
}

} // namespace
} // namespace Yatzy
