#pragma once

#include "Runtime/YatzyGame/YatzyPlayerHand.h"

#include <span>
#include <vector>

namespace Yatzy {

/// The game's helping hand: before a throw it may pick the faces of some free dice, so that the throw lands on or
/// near a combination. Every player gets it, the more often the weaker the robot is:
///
///     robot level            0    1    2    3    4
///     standard roll (%)     90   70   50   30   10
///     extra roll (%)       100   90   80   70   60     each times the hand's own factor
class DiceChances {
public:
    /// `rollId` counts the rolls already made in this turn; `openCategories` has one entry for each open box.
    [[nodiscard]] static FacePlan PlanRoll(const YatzyPlayerHand& hand, int rollId,
                                           std::span<const YatzyWinCategoryType> openCategories);

private:
    using DieValues = std::vector<int>;

    DiceChances(const YatzyPlayerHand& dice, std::span<const YatzyWinCategoryType> open);

    // Each step fills the plan and answers whether it did.
    bool ApplyFirstRollCustomChances();
    bool ApplyRerollChances();
    bool ApplyExtraYatzyChances();
    bool ApplyExtraSuitChances();
    bool ApplyExtraFullChances();
    bool ApplyExtraComboChances();
    bool ApplyExtraRollChances();

    // The steps of an extra roll add to the values wanted and answer whether they settled the matter.
    void ApplyExtraRollYatzyChances(DieValues& wanted) const;
    bool ApplyExtraRollSuitChances(DieValues& wanted) const;
    bool ApplyExtraRollFullChances(DieValues& wanted) const;
    bool ApplyExtraRollComboChances(DieValues& wanted) const;

    [[nodiscard]] bool IsLucky(float percent) const;
    [[nodiscard]] bool IsLuckyOnStandardRoll() const;
    [[nodiscard]] bool IsLuckyOnExtraRoll() const;
    [[nodiscard]] int HeldCountOf(int value) const;
    /// Gives the values to the free dice in order. A die given a value that no face has is thrown.
    void HandOut(const DieValues& values);

    const YatzyPlayerHand& hand;
    std::span<const YatzyWinCategoryType> openCategories;
    DieValues held;
    /// The different values among the held dice, ascending.
    DieValues heldGroups;
    FacePlan plan{};
};

} // namespace Yatzy
