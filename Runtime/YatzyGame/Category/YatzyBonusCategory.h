#pragma once

#include "Runtime/YatzyGame/Category/YatzyWinCategory.h"

#include <vector>

namespace Yatzy {

/// The bonus of a grid's upper section. It has no state: it is filled whenever that section has reached the target.
class YatzyBonusCategory final : public YatzyWinCategory {
public:
    static constexpr int pointsAwarded = 35;
    /// Three dice of each value.
    static constexpr int standardTarget = 63;
    /// The target of a game that is played over fewer rounds than it has boxes.
    static constexpr int shortGameTarget = 16;

    /// The upper section must outlive the bonus box.
    YatzyBonusCategory(std::vector<const YatzyWinCategory*> upperSection, int target, int multiplier);

    const int targetBonusPoints;

    /// The points of the filled upper boxes, without the grid's multiplier.
    [[nodiscard]] int sumOf6Categories() const;

    [[nodiscard]] int GetPoints() const override { return IsSubmited() ? pointsAwarded : 0; }
    [[nodiscard]] bool IsSubmited() const override { return sumOf6Categories() >= targetBonusPoints; }
    int Check(const YatzyPlayerHand&) override { return GetPoints(); }

private:
    std::vector<const YatzyWinCategory*> associatedCategories;
};

} // namespace Yatzy
