#pragma once

#include "Runtime/YatzyGame/Criteria/RankGroup.h"
#include "Runtime/YatzyGame/Rules/YatzyRuleBase.h"

namespace Yatzy::Rules {

/// Three and four of a kind: the sum of all dice, when at least `targetTimes` of them are equal.
class YatzyXGroupRule : public YatzyRuleBase {
public:
    explicit YatzyXGroupRule(int targetTimes) : YatzyRuleBase(CreateRules(targetTimes)) {}

    [[nodiscard]] int Points(const YatzyPlayerHand& hand, int) const override { return hand.Sum(); }

private:
    static std::vector<GameRule> CreateRules(int targetTimes)
    {
        std::vector<GameRule> conditions;
        for (int times = dicePerHand; times >= targetTimes; --times)
            conditions.push_back(GameRule::AllOf(QString("%1X").arg(times), Criteria::RankGroup(times)));
        return conditions;
    }
};

} // namespace Yatzy::Rules
