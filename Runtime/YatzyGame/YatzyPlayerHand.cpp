/*
 * Holds the dice and throws the free ones, either by plain chance or onto planned faces. A roll
 * with chances first has DiceChances draw up a plan from the hand and then lands the dice by it,
 * so held dice stay put on every path. The remaining methods read values off the dice without
 * changing them.
 */
#include "Runtime/YatzyGame/YatzyPlayerHand.h"

#include "Runtime/YatzyGame/DiceChances.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace Yatzy {
namespace {

std::vector<int> ValuesOf(std::ranges::range auto&& dice)
{
    std::vector<int> values;
    std::ranges::transform(dice, std::back_inserter(values), &GameDie::value);
    return values;
}

} // namespace

// The percentages are floats, so the division keeps fractions: the robot's default of 80 becomes
// 0.8. The two Yatzy chances stay percentages.
YatzyPlayerHand::YatzyPlayerHand(bool ai, const YatzyRuleSettings& settings)
    : CustomRollProbabilitiesFactor(
          (ai ? settings.robotRollProbabilityPercent : settings.playerRollProbabilityPercent) / 100),
      ExtraYatzyChances_3Dice(settings.extraYatzyChances3DicePercent),
      ExtraYatzyChances_4Dice(settings.extraYatzyChances4DicePercent)
{
}

void YatzyPlayerHand::AddDice()
{
    items.emplace_back();
}

void YatzyPlayerHand::ResetHeld()
{
    for (GameDie& die : items)
        die.held = false;
}

void YatzyPlayerHand::RollAllDices()
{
    for (GameDie& die : items) {
        if (!die.held)
            die.Roll();
    }
}

void YatzyPlayerHand::RollAllDices(const FacePlan& plan)
{
    for (std::size_t index = 0; index < items.size(); ++index) {
        // A plan has dicePerHand entries, and `at` throws for a free die beyond them. Entries for
        // held dice are ignored.
        if (!items[index].held)
            items[index].Roll(plan.at(index));
    }
}

void YatzyPlayerHand::RollAllDiceWithCustomRules(int rollId, int level,
                                                 std::span<const YatzyWinCategoryType> openCategories)
{
    // Set before planning, because PlanRoll receives the hand but not the level as an argument.
    aiLevel = level;
    RollAllDices(DiceChances::PlanRoll(*this, rollId, openCategories));
}

std::vector<int> YatzyPlayerHand::Values() const
{
    return ValuesOf(items);
}

std::vector<int> YatzyPlayerHand::HeldValues() const
{
    return ValuesOf(items | std::views::filter(&GameDie::held));
}

DiceIndexes YatzyPlayerHand::IndexesOf(int value) const
{
    // Positions come in ascending order; the list is empty if no die shows the value.
    DiceIndexes indexes;
    for (int index = 0; index < std::ssize(items); ++index) {
        if (items[index].value() == value)
            indexes.push_back(index);
    }
    return indexes;
}

int YatzyPlayerHand::CountOf(int value) const
{
    return static_cast<int>(std::ranges::count(items, value, &GameDie::value));
}

int YatzyPlayerHand::Sum() const
{
    return std::transform_reduce(items.begin(), items.end(), 0, std::plus{}, std::mem_fn(&GameDie::value));
}

int YatzyPlayerHand::MaxValue() const
{
    // The maximum of an empty range is undefined, hence the test.
    return items.empty() ? 0 : std::ranges::max(items, {}, &GameDie::value).value();
}

} // namespace Yatzy
