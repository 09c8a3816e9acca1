/*
 * Checks the odds with which DiceChances steers a throw by planning the same roll thousands of
 * times. Holding builds a hand, Measure turns the plans into percentages by their text, and
 * ExpectNear compares these with the expected table. The results are random, so shares are
 * compared within a tolerance.
 */
#include "Runtime/YatzyGame/DiceChances.h"

#include <gmock/gmock.h>

namespace Yatzy {
namespace {

using enum YatzyWinCategoryType;
using testing::DoubleNear;
using testing::Pair;

// A share near one half varies most: its standard deviation is 50 / sqrt(3000) = 0.91 points, and
// five of them make 4.6.
constexpr int samples = 3000;
/// Five standard deviations of a share of that many samples.
constexpr double tolerance = 4.6;

/// The planned values of the free dice as text, with "-" for a die that is thrown, and how often each plan comes up.
using Percentages = std::map<std::string, double>;

class DiceChancesTest : public testing::Test {
protected:
    static YatzyPlayerHand Holding(const std::vector<int>& values, int level = 0, bool ai = false)
    {
        YatzyPlayerHand hand(ai);
        hand.aiLevel = level;
        for (const int value : values)
            hand.items.push_back({GameDie::FaceIndexOf(value), true});
        hand.items.resize(dicePerHand);
        return hand;
    }

    static Percentages Measure(const YatzyPlayerHand& hand, int rollId, YatzyWinCategoryType open, bool anyOrder = true)
    {
        Percentages plans;
        for (int sample = 0; sample < samples; ++sample) {
            const FacePlan plan = DiceChances::PlanRoll(hand, rollId, std::array{open});
            std::string text;
            // Holding puts the held dice first, so dropping as many leaves the free ones. Face
            // indexes start at 0, so 0 is written as "1", and a negative one marks a die without a
            // plan.
            for (const int face : plan | std::views::drop(hand.HeldValues().size()))
                text += face < 0 ? '-' : char('1' + face);
            if (anyOrder)
                std::ranges::sort(text);
            plans[text] += 100.0 / samples;
        }
        return plans;
    }

    static void ExpectNear(const Percentages& measured, const Percentages& expected)
    {
        // Both maps are sorted by plan, so the entries pair up in order. A plan that is not
        // expected fails the test, however rare.
        std::vector<testing::Matcher<Percentages::value_type>> matchers;
        for (const auto& [plan, percent] : expected)
            matchers.push_back(Pair(plan, DoubleNear(percent, tolerance)));
        EXPECT_THAT(measured, testing::ElementsAreArray(matchers));
    }
};

TEST_F(DiceChancesTest, HelpComesLessOftenAtHigherLevelsAndForTheRobot)
{
    const struct {
        double firstRoll[2];
        double extraRoll[2];
    } humanAndRobot[] = {
        {{90, 72}, {100, 80}}, {{70, 56}, {90, 72}}, {{50, 40}, {80, 64}}, {{30, 24}, {70, 56}}, {{10, 8}, {60, 48}},
    };
    for (int level = 0; const auto& [firstRoll, extraRoll] : humanAndRobot) {
        for (const bool ai : {false, true}) {
            // Indexing the map gives 0 for a plan that never came up, so missing help fails as a
            // number. The robot gets four fifths of the human chance, such as 72 for 90.
            EXPECT_NEAR(Measure(Holding({}, level, ai), 0, SIXES)["---66"], firstRoll[ai], tolerance) << level;
            EXPECT_NEAR(Measure(Holding({2, 2, 2, 2}, level, ai), 3, SIXES)["2"], extraRoll[ai], tolerance) << level;
        }
        ++level;
    }
}

TEST_F(DiceChancesTest, AimsAtWhatTheHeldDiceCouldBecome)
{
    // With the first roll's 90% help, five pairs of neighbours get 18 each and six pairs of equals
    // 15. Holding 2, 3, 4, a straight is completed by 1 and 5 in three quarters of the 90, or
    // 67.5, and by 5 and 6 in the rest. For three fives on roll 2, both dice are planned in 10%,
    // and 90% of the remaining 90 gives the 81 for one.
    const struct { // NOLINT(clang-analyzer-optin.performance.Padding): the columns in the order they read
        int rollId;
        std::vector<int> held;
        YatzyWinCategoryType open;
        Percentages expected;
    } cases[] = {
        {0,
         {},
         STRAIGHT_LARGE,
         {{"-----", 10}, {"---12", 18}, {"---23", 18}, {"---34", 18}, {"---45", 18}, {"---56", 18}}},
        {0,
         {},
         QUAD,
         {{"-----", 10}, {"---11", 15}, {"---22", 15}, {"---33", 15}, {"---44", 15}, {"---55", 15}, {"---66", 15}}},
        {0, {}, BONUS, {{"-----", 100}}},

        {1, {2, 3, 4}, CHANCE, {{"--", 10}, {"15", 67.5}, {"56", 22.5}}},
        {1, {1, 2, 5, 6}, CHANCE, {{"-", 100}}},
        {1, {5, 5, 5, 2}, CHANCE, {{"-", 10}, {"2", 90}}},
        {1, {5, 5, 2, 2}, CHANCE, {{"-", 10}, {"2", 45}, {"5", 45}}},
        {1, {4, 4}, CHANCE, {{"---", 10}, {"--4", 90}}},
        {1, {4, 5}, CHANCE, {{"---", 100}}},

        {2, {5, 5, 5}, CHANCE, {{"--", 9}, {"-5", 81}, {"55", 10}}},
        {2, {5, 5, 5, 5}, CHANCE, {{"-", 7.5}, {"5", 92.5}}},

        {3, {2, 3, 4, 6}, CHANCE, {{"5", 100}}},
        {3, {1, 3, 4}, CHANCE, {{"25", 100}}},
        {3, {1, 3, 6}, CHANCE, {{"--", 100}}},
        {3, {4, 4, 2}, CHANCE, {{"22", 50}, {"24", 50}}},
        {3, {4, 4}, FOURS, {{"444", 100}}},
        {3, {4, 4}, SIXES, {{"---", 100}}},
        {3, {4, 4}, QUAD, {{"-44", 20}, {"144", 20}, {"244", 20}, {"344", 20}, {"445", 20}}},
        {3, {1, 1, 1}, FULL_HOUSE, {{"--", 20}, {"22", 20}, {"33", 20}, {"44", 20}, {"55", 20}}},
    };
    for (const auto& [rollId, held, open, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::tuple(rollId, held)));
        ExpectNear(Measure(Holding(held), rollId, open), expected);
    }
}

TEST_F(DiceChancesTest, TheValueMadeLastGoesToTheFirstFreeDie)
{
    // Order is kept here: the 4 that extends 1, 2, 3 is made first and the 5 last, yet the 5
    // stands on the first free die.
    ExpectNear(Measure(Holding({1, 2, 3}), 1, CHANCE, false), {{"--", 10}, {"54", 90}});
}

TEST_F(DiceChancesTest, AFullSheetGetsAPlainThrow)
{
    EXPECT_THAT(DiceChances::PlanRoll(Holding({}), 0, {}), testing::Each(GameDie::anyFace));
}

} // namespace
} // namespace Yatzy
