#pragma once

#include "Runtime/YatzyGame/Criteria/Consecutive.h"
#include "Runtime/YatzyGame/Rules/YatzyRuleBase.h"

namespace Yatzy::Rules {

/// A run of consecutive values: 30 points for the small straight of four, 40 for the large one of five.
class YatzyStraightRule final : public YatzyRuleBase {
public:
    YatzyStraightRule(int length, bool jockerRule)
        : YatzyRuleBase(OrJoker(GameRule::AllOf("straight", Criteria::Consecutive(length)), jockerRule)),
          sequentialCount(length)
    {
    }

    [[nodiscard]] int Points(const YatzyPlayerHand&, int) const override
    {
        return (sequentialCount - 1) * pointsPerStep;
    }

private:
    static constexpr int pointsPerStep = 10;

    int sequentialCount;
};

} // namespace Yatzy::Rules
