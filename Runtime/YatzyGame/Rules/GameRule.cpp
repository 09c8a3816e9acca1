/*
 * Decides whether a hand meets a condition and gathers the dice behind it, criterion by criterion.
 */
#include "Runtime/YatzyGame/Rules/GameRule.h"

#include <algorithm>

namespace Yatzy::Rules {

bool GameRule::CheckSingleHand(const YatzyPlayerHand& hand) const
{
    const auto holds = [&](const auto& criterion) { return criterion->Check(hand); };
    // With both lists empty this is true for every hand, which is how Chance gets its score.
    return std::ranges::all_of(criteriaToBeMet, holds) && std::ranges::none_of(criteriaNotToMeet, holds);
}

DiceIndexes GameRule::GetMatchingIndexes(const YatzyPlayerHand& hand) const
{
    if (!CheckSingleHand(hand))
        return {};

    DiceIndexes matching;
    for (const auto& criterion : criteriaToBeMet)
        std::ranges::copy(criterion->GetMatchingIndexes(hand), std::back_inserter(matching));
    return matching;
}

} // namespace Yatzy::Rules
