#pragma once

#include "Runtime/YatzyGame/YatzyPlayerHand.h"

namespace Yatzy::Criteria {

/// A pattern that a hand may show.
class ICriteria {
public:
    virtual ~ICriteria() = default;

    [[nodiscard]] bool Check(const YatzyPlayerHand& hand) const { return !GetMatchingIndexes(hand).empty(); }
    /// The dice that make up the pattern; none when the hand does not show it.
    [[nodiscard]] virtual DiceIndexes GetMatchingIndexes(const YatzyPlayerHand& hand) const = 0;
};

} // namespace Yatzy::Criteria
