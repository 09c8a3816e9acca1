/*
 * Checks the scoring rules on a headless table. Show sets the dice and runs the player's check,
 * after which points and matching dice can be read. One table serves many hands, because nothing
 * is entered on its sheet.
 */
#include "Runtime/YatzyGame/Criteria/RankGroup.h"
#include "Tests/Support/HeadlessGame.h"
#include "Tests/Support/ScoreFormula.h"

namespace Yatzy {
namespace {

using enum YatzyWinCategoryType;
using RulesTest = testing::Test;

void Show(YatzyPlayer& player, DieValues values)
{
    std::ranges::transform(values, values.begin(), GameDie::FaceIndexOf);
    player.DiceGameHand.RollAllDices(values);
    player.Check();
}

TEST_F(RulesTest, EveryHandScoresAsTheFormulaSays)
{
    for (const bool joker : {false, true}) {
        HeadlessGame table({.yatzyRules = joker});
        for (int hand = 0; hand < 7776; ++hand) {
            // The hand number is read in base 6, one digit per die, which covers all 6^5 = 7776
            // throws. Hand 7, for example, is 2, 2, 1, 1, 1.
            const DieValues dice{hand % 6 + 1, hand / 6 % 6 + 1, hand / 36 % 6 + 1, hand / 216 % 6 + 1,
                                 hand / 1296 + 1};
            Show(table.player(), dice);
            for (int row = 0; row < playableCategoriesPerGrid; ++row) {
                ASSERT_EQ(table.player().Category(row).GetPoints(), ScoreByFormula(dice, row, joker))
                    << testing::PrintToString(dice) << " in row " << row << ", joker " << joker;
            }
        }
    }
}

TEST_F(RulesTest, NamesTheDiceThatMeetARule)
{
    // A straight lists its dice by rising value and takes the first of two equal ones: 3, 2, 2, 5,
    // 4 gives positions 1, 0, 4, 3. Four equal dice all count for a trip but make no full house.
    const struct {
        DieValues dice;
        YatzyWinCategoryType category;
        DiceIndexes expected;
    } cases[] = {
        {{6, 1, 2, 3, 4}, STRAIGHT_SMALL, {1, 2, 3, 4}},
        {{3, 2, 2, 5, 4}, STRAIGHT_SMALL, {1, 0, 4, 3}},
        {{2, 3, 4, 5, 6}, STRAIGHT_SMALL, {0, 1, 2, 3, 4}},
        {{5, 2, 5, 2, 2}, FULL_HOUSE, {1, 3, 4, 0, 2}},
        {{3, 3, 5, 3, 3}, TRIP, {0, 1, 3, 4}},
        {{3, 3, 5, 3, 3}, FULL_HOUSE, {}},
    };
    HeadlessGame table;
    for (const auto& [dice, category, expected] : cases) {
        Show(table.player(), dice);
        EXPECT_EQ(table.player().GetWinCategoryMatchingIndexes(category), expected) << testing::PrintToString(dice);
    }
}

TEST_F(RulesTest, AConditionFailsOnACriterionThatItExcludes)
{
    HeadlessGame table;
    auto tripAlone = Rules::GameRule::AllOf("trip alone", Criteria::RankGroup(3));
    // The trip itself does not count as a group of two, so only a separate pair excludes the hand.
    tripAlone.criteriaNotToMeet = {std::make_shared<Criteria::RankGroup>(2)};

    Show(table.player(), {2, 2, 2, 5, 6});
    EXPECT_TRUE(tripAlone.CheckSingleHand(table.player().DiceGameHand));
    Show(table.player(), {2, 2, 2, 5, 5});
    EXPECT_FALSE(tripAlone.CheckSingleHand(table.player().DiceGameHand));
}

TEST_F(RulesTest, ADieIsFairAndItsFacesWrapAround)
{
    GameDie die;
    die.DecreaseFace();
    EXPECT_EQ(die.value(), 6);
    die.IncreaseFace();
    EXPECT_EQ(die.value(), 1);

    std::array<int, GameDie::DIE_FACE_COUNT> seen{};
    for (int roll = 0; roll < 60'000; ++roll) {
        die.Roll();
        ++seen.at(die.currentFaceIndex);
    }
    // Each face is expected 10,000 times with a standard deviation of about 91, so a fair die
    // stays within 600 practically always.
    EXPECT_THAT(seen, testing::Each(testing::AllOf(testing::Gt(9'400), testing::Lt(10'600))));
}

} // namespace
} // namespace Yatzy
