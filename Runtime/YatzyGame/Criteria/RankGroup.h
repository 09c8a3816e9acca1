#pragma once

#include "Runtime/YatzyGame/Criteria/ICriteria.h"

#include <optional>

namespace Yatzy::Criteria {

/// Exactly `groups` groups of exactly `length` equal dice: four 3s are neither a pair nor three of a kind.
class RankGroup final : public ICriteria {
public:
    /// Only groups of the given values count; without any, all do.
    explicit RankGroup(int length, int groups = 1, std::vector<int> values = {});

    [[nodiscard]] DiceIndexes GetMatchingIndexes(const YatzyPlayerHand& hand) const override;
    /// The values of the groups that count, however many there are, in the order in which they first appear.
    [[nodiscard]] std::vector<int> GroupValues(const YatzyPlayerHand& hand) const;
    /// The highest of those values.
    [[nodiscard]] std::optional<int> maxValue(const YatzyPlayerHand& hand) const;

private:
    [[nodiscard]] bool Includes(int value) const;

    int groupTargetLength;
    int numberOfSuchGroups;
    std::vector<int> valuesIncluded;
};

} // namespace Yatzy::Criteria
