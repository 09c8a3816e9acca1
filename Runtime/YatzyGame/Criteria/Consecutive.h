#pragma once

#include "Runtime/YatzyGame/Criteria/ICriteria.h"

namespace Yatzy::Criteria {

/// A run of at least `count` consecutive values; doubled values do not break it.
class Consecutive final : public ICriteria {
public:
    explicit Consecutive(int count) : sequentialCount(count) {}

    /// One die for each value of the whole run, from the lowest value up.
    [[nodiscard]] DiceIndexes GetMatchingIndexes(const YatzyPlayerHand& hand) const override;

private:
    int sequentialCount;
};

} // namespace Yatzy::Criteria
