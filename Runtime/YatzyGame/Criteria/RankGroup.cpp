/*
 * Finds groups of equal dice: GroupValues collects the values that form a group, and the other
 * methods build on that list.
 */
#include "Runtime/YatzyGame/Criteria/RankGroup.h"

#include <algorithm>

namespace Yatzy::Criteria {

RankGroup::RankGroup(int length, int groups, std::vector<int> values)
    : groupTargetLength(length), numberOfSuchGroups(groups), valuesIncluded(std::move(values))
{
}

DiceIndexes RankGroup::GetMatchingIndexes(const YatzyPlayerHand& hand) const
{
    const std::vector<int> values = GroupValues(hand);
    // The number must match exactly: 3, 3, 5, 5, 1 holds two pairs, so a criterion for one pair
    // finds nothing.
    if (std::ssize(values) != numberOfSuchGroups)
        return {};

    DiceIndexes matching;
    for (const int value : values)
        std::ranges::copy(hand.IndexesOf(value), std::back_inserter(matching));
    return matching;
}

std::vector<int> RankGroup::GroupValues(const YatzyPlayerHand& hand) const
{
    std::vector<int> values;
    for (const GameDie& die : hand.items) {
        const int value = die.value();
        // Each die of a group passes here, so the last test keeps its value from being listed more
        // than once.
        if (Includes(value) && hand.CountOf(value) == groupTargetLength && std::ranges::count(values, value) == 0)
            values.push_back(value);
    }
    return values;
}

// Ignores the wanted number of groups: for pairs, 3, 3, 5, 5, 1 gives 5 even where one pair is
// asked for.
std::optional<int> RankGroup::maxValue(const YatzyPlayerHand& hand) const
{
    const std::vector<int> values = GroupValues(hand);
    return values.empty() ? std::nullopt : std::optional(std::ranges::max(values));
}

bool RankGroup::Includes(int value) const
{
    return valuesIncluded.empty() || std::ranges::count(valuesIncluded, value) > 0;
}

} // namespace Yatzy::Criteria
