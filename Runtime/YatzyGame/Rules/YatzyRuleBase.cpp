/*
 * Scores a hand by finding the condition it meets and handing that condition's index to the
 * derived rule's `Points`. The score, the yes-or-no check and the matching dice share one search,
 * so they agree on which condition counts.
 */
#include "Runtime/YatzyGame/Rules/YatzyRuleBase.h"

#include "Runtime/YatzyGame/Criteria/RankGroup.h"

#include <ranges>

namespace Yatzy::Rules {

YatzyRuleBase::YatzyRuleBase(std::vector<GameRule> conditions) : winConditions(std::move(conditions))
{
    // `Points` receives this number, so it must equal the position in the list.
    for (int index = 0; GameRule & condition : winConditions)
        condition.index = index++;
}

int YatzyRuleBase::Score(const YatzyPlayerHand& hand) const
{
    const GameRule* condition = ConditionMetBy(hand);
    return condition ? Points(hand, condition->index) : 0;
}

bool YatzyRuleBase::CheckAnyCondition(const YatzyPlayerHand& hand) const
{
    return ConditionMetBy(hand) != nullptr;
}

DiceIndexes YatzyRuleBase::GetMatchingIndexes(const YatzyPlayerHand& hand) const
{
    const GameRule* condition = ConditionMetBy(hand);
    return condition ? condition->GetMatchingIndexes(hand) : DiceIndexes{};
}

std::vector<GameRule> YatzyRuleBase::OrJoker(const GameRule& condition, bool jockerRule)
{
    if (!jockerRule)
        return {condition};
    // The joker comes second and is therefore tried first, with index 1.
    return {condition, GameRule::AllOf(condition.ruleWinName, Criteria::RankGroup(dicePerHand))};
}

const GameRule* YatzyRuleBase::ConditionMetBy(const YatzyPlayerHand& hand) const
{
    for (const GameRule& condition : winConditions | std::views::reverse) {
        if (condition.CheckSingleHand(hand))
            return &condition;
    }
    return nullptr;
}

} // namespace Yatzy::Rules
