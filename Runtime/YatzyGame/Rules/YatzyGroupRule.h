/*
 * Scores one face value by its count: the conditions run from five times down to once, and the
 * index of the one met gives the count back.
 */
#pragma once

#include "Runtime/YatzyGame/Criteria/RankGroup.h"
#include "Runtime/YatzyGame/Rules/YatzyRuleBase.h"

namespace Yatzy::Rules {

/// Ones to Sixes: the sum of the dice that show one value.
class YatzyGroupRule final : public YatzyRuleBase {
public:
    explicit YatzyGroupRule(int value) : YatzyRuleBase(CreateRules(value)), targetValue(value) {}

    [[nodiscard]] int Points(const YatzyPlayerHand&, int winConditionsIndex) const override
    {
        // Three fours meet the condition at index 2, so they score (5 - 2) * 4 = 12.
        return (dicePerHand - winConditionsIndex) * targetValue;
    }

private:
    static std::vector<GameRule> CreateRules(int value)
    {
        std::vector<GameRule> conditions;
        // `Points` depends on this descending order without gaps.
        for (int times = dicePerHand; times >= 1; --times) {
            conditions.push_back(GameRule::AllOf(QString("%1 times of %2").arg(times).arg(value),
                                                 Criteria::RankGroup(times, 1, {value})));
        }
        return conditions;
    }

    int targetValue;
};

} // namespace Yatzy::Rules
