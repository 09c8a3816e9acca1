#pragma once

#include "Runtime/YatzyGame/Rules/YatzyRuleBase.h"

namespace Yatzy::Rules {

/// Chance: the sum of all dice, whatever they show.
class YatzyMysteryRule final : public YatzyRuleBase {
public:
    YatzyMysteryRule() : YatzyRuleBase({GameRule::AllOf("mystery")}) {}

    [[nodiscard]] int Points(const YatzyPlayerHand& hand, int) const override { return hand.Sum(); }
};

} // namespace Yatzy::Rules
