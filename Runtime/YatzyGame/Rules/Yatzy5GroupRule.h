/*
 * Leaves the group rule with the single condition of all dice equal and pays a flat 50 instead of
 * their sum.
 */
#pragma once

#include "Runtime/YatzyGame/Rules/YatzyXGroupRule.h"

namespace Yatzy::Rules {

/// The Yatzy: five equal dice.
class Yatzy5GroupRule final : public YatzyXGroupRule {
public:
    Yatzy5GroupRule() : YatzyXGroupRule(dicePerHand) {}

    [[nodiscard]] int Points(const YatzyPlayerHand&, int) const override { return yatzyPoints; }

private:
    static constexpr int yatzyPoints = 50;
};

} // namespace Yatzy::Rules
