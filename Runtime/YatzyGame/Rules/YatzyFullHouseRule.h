/*
 * Pays a flat 25 for three and two of a kind; under the joker rule five equal dice meet it as
 * well, as a second condition worth the same, so the index is ignored.
 */
#pragma once

#include "Runtime/YatzyGame/Criteria/RankGroup.h"
#include "Runtime/YatzyGame/Rules/YatzyRuleBase.h"

namespace Yatzy::Rules {

/// Three dice of one value and two of another.
class YatzyFullHouseRule final : public YatzyRuleBase {
public:
    explicit YatzyFullHouseRule(bool jockerRule)
        : YatzyRuleBase(
              OrJoker(GameRule::AllOf("full house", Criteria::RankGroup(3), Criteria::RankGroup(2)), jockerRule))
    {
    }

    [[nodiscard]] int Points(const YatzyPlayerHand&, int) const override { return fullHousePoints; }

private:
    static constexpr int fullHousePoints = 25;
};

} // namespace Yatzy::Rules
