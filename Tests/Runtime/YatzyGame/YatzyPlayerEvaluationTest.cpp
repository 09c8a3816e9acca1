/*
 * Checks how a player's hand is valued, on a table without a screen where the test dictates the
 * dice. Roll leaves the turn open so that the hand can be questioned, Fill ends the turn, and
 * Score does both. What a hand is worth depends on the boxes filled in earlier turns, so most
 * tests fill some first.
 */
#include "Tests/Support/HeadlessGame.h"

namespace Yatzy {
namespace {

using enum YatzyWinCategoryType;
using testing::ElementsAre;
using YatzyPlayerEvaluationTest = testing::Test;

TEST_F(YatzyPlayerEvaluationTest, WeighsABoxAgainstParAndTheBonus)
{
    // The two expected values differ by what the box costs or promises. Three ones gain the whole
    // bonus, 3.01 + 35 = 38.01, while two ones fall behind by the par of 3, 2.01 - 3 = -0.99.
    // Chance and trip give up 17 here, as in 22 - 17 = 5, and a missed large straight gives up its
    // 40.
    const struct {
        DieValues dice;
        YatzyWinCategoryType category;
        float weighed;
        float pointsOnly;
    } cases[] = {
        {{1, 1, 1, 2, 3}, ONES, 38.01F, 3.01F},    {{1, 1, 2, 2, 3}, ONES, -0.99F, 2.01F},
        {{2, 3, 4, 5, 6}, STRAIGHT_LARGE, 40, 40}, {{2, 3, 4, 5, 5}, STRAIGHT_LARGE, -40, 0},
        {{6, 6, 5, 3, 2}, CHANCE, 5, 22},          {{6, 6, 6, 3, 2}, TRIP, 6.01F, 23.01F},
    };
    for (const auto& [dice, category, weighed, pointsOnly] : cases) {
        HeadlessGame table;
        table.Roll(dice);
        EXPECT_NEAR(table.player().OPS(CategoryIndexOf(category), false), weighed, 1e-4);
        EXPECT_NEAR(table.player().OPS(CategoryIndexOf(category), true), pointsOnly, 1e-4);
    }
}

TEST_F(YatzyPlayerEvaluationTest, TheBonusCountsOnlyUntilItIsReached)
{
    HeadlessGame table;
    // These three turns bring 30, 20 and 12 points, 62 in all, so a single one is enough to reach
    // 63.
    table.Score({6, 6, 6, 6, 6}, SIXES);
    table.Score({5, 5, 5, 5, 1}, FIVES);
    table.Score({4, 4, 4, 1, 1}, FOURS);
    table.Roll({1, 2, 3, 5, 6});
    EXPECT_NEAR(table.player().OPS(CategoryIndexOf(ONES), false), 34.01, 1e-4) << "one point short of 63";

    table.Fill(ONES);
    table.Roll({3, 3, 3, 3, 3});
    // The section stands at 63 by now, so five threes are only measured against three of them,
    // about 15 - 9, and no 35 is added.
    EXPECT_NEAR(table.player().OPS(CategoryIndexOf(THREES), false), 15 - 8.97, 1e-4);
    EXPECT_EQ(table.player().OPS(CategoryIndexOf(SIXES), false), 0);
}

TEST_F(YatzyPlayerEvaluationTest, PairsAndTripsAreExact)
{
    HeadlessGame table;
    const YatzyPlayer& player = table.player();
    table.Score({2, 2, 5, 5, 6}, FIVES);
    table.Roll({2, 2, 5, 5, 6});
    EXPECT_TRUE(player.HasGoodPair());
    EXPECT_THAT(player.GetAllPairIndexes(), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(player.GetBestPairIndexes(), ElementsAre(2, 3));
    // The fives box was filled in the first turn, which leaves the twos as the best pair with an
    // open box.
    EXPECT_THAT(player.GetBestNotCompletedPairIndexes(), ElementsAre(0, 1));

    // A second roll of the same turn with nothing held, so all five dice change. Four equal dice
    // count neither as a pair nor as a trip, and the last check answers true for a hand without a
    // pair.
    table.Roll({5, 5, 5, 5, 3});
    EXPECT_FALSE(player.HasPair() || player.HasGoodTrip() || player.TripAssociatedGroupSubmited());
    EXPECT_TRUE(player.AllPairsCategoriesSubmited());
}

TEST_F(YatzyPlayerEvaluationTest, GoodHandsGoToTheGridThatScoresDouble)
{
    const struct {
        DieValues dice;
        YatzyWinCategoryType category;
        int grid;
    } cases[] = {
        {{6, 6, 6, 6, 2}, SIXES, 1}, {{6, 6, 6, 1, 2}, SIXES, 0},      {{6, 6, 6, 6, 2}, TRIP, 1},
        {{1, 1, 1, 2, 3}, TRIP, 0},  {{1, 1, 1, 2, 2}, FULL_HOUSE, 1}, {{1, 2, 3, 5, 6}, CHANCE, 0},
    };
    for (const auto& [dice, category, grid] : cases) {
        HeadlessGame table({.type = GameplayType::GT_Solo_Double});
        table.Score(dice, category, grid);
        // The undo brings back the dice with the box open in both grids, so the choice between
        // them is free. Once the preferred box is filled below, the same dice must go to the other
        // grid.
        table.game.UndoLastSubmition();
        EXPECT_EQ(table.player().GetBestCategoryIndex(CategoryIndexOf(category)), CategoryIndexOf(category, grid));

        table.Fill(category, grid);
        table.Roll(dice);
        EXPECT_EQ(table.player().GetBestCategoryIndex(CategoryIndexOf(category)), CategoryIndexOf(category, 1 - grid));
    }
}

} // namespace
} // namespace Yatzy
