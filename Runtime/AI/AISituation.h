#pragma once

#include "Runtime/YatzyGame/YatzyPlayer.h"

#include <optional>

namespace Yatzy {

/// What the robot looks at for one decision.
struct AISituation {
    const YatzyPlayer& player;
    int roundIndex;
    /// Whether extra rolls count as rolls left.
    bool extraRoll;

    /// Whether any of the types has a box left to fill.
    [[nodiscard]] bool IsOpen(std::same_as<YatzyWinCategoryType> auto... types) const
    {
        return (!player.CategorySubmited(types) || ...);
    }

    [[nodiscard]] bool HasRollsLeft() const;
    [[nodiscard]] bool AnyStraightNotSubmited() const;
    [[nodiscard]] bool FullOrYatzyNotSubmited() const;
    [[nodiscard]] bool TwoPairsCouldMakeFullHouse() const;
    [[nodiscard]] bool RunCouldMakeStraight() const;
    [[nodiscard]] bool PotentialStraightTooRisky() const;
    /// Whether Chance, three of a kind and the upper section have nothing left to offer these dice.
    [[nodiscard]] bool AllFullHouseNeighbourCategoriesSubmited() const;
    /// The first of the highest dice whose upper box on the first grid is open.
    [[nodiscard]] std::optional<int> GetGreatestLeftUncompletedDice() const;

    /// A random draw that grows cautious: ten times out of eleven in the first round, once from the tenth on.
    [[nodiscard]] bool FeelingRisky() const;
    [[nodiscard]] bool FeelingRiskyForCategory(YatzyWinCategoryType type) const;
};

} // namespace Yatzy
