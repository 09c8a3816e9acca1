#pragma once

#include "Runtime/YatzyGame/Rules/GameRule.h"

#include <vector>

namespace Yatzy::Rules {

/// How one category is scored: the conditions a hand may meet, and what each is worth.
/// Where several conditions hold, the last one counts.
class YatzyRuleBase {
public:
    virtual ~YatzyRuleBase() = default;

    /// What the hand is worth in this category; 0 when it meets no condition.
    [[nodiscard]] int Score(const YatzyPlayerHand& hand) const;
    [[nodiscard]] bool CheckAnyCondition(const YatzyPlayerHand& hand) const;
    /// The dice that meet the rule; none when the hand does not.
    [[nodiscard]] DiceIndexes GetMatchingIndexes(const YatzyPlayerHand& hand) const;
    /// The score of a hand that meets the condition at the given index.
    [[nodiscard]] virtual int Points(const YatzyPlayerHand& hand, int winConditionsIndex) const = 0;

protected:
    explicit YatzyRuleBase(std::vector<GameRule> conditions);

    /// The condition, followed under the joker rule by five equal dice standing in for it.
    [[nodiscard]] static std::vector<GameRule> OrJoker(const GameRule& condition, bool jockerRule);

private:
    [[nodiscard]] const GameRule* ConditionMetBy(const YatzyPlayerHand& hand) const;

    std::vector<GameRule> winConditions;
};

} // namespace Yatzy::Rules
