#pragma once

#include "Runtime/YatzyGame/Category/YatzyWinCategoryType.h"
#include "Runtime/YatzyGame/GameDie.h"
#include "Runtime/YatzyGame/YatzyRuleSettings.h"

#include <array>
#include <span>
#include <vector>

namespace Yatzy {

inline constexpr int dicePerHand = 5;

/// Positions of dice in a hand.
using DiceIndexes = std::vector<int>;
/// For each die, the face index it is to land on, or `GameDie::anyFace`.
using FacePlan = std::array<int, dicePerHand>;

/// A player's dice, in fixed positions.
struct YatzyPlayerHand {
    YatzyPlayerHand() = default;
    /// An empty hand with the luck that the settings give the robot or a human. The luck never changes afterwards.
    explicit YatzyPlayerHand(bool ai, const YatzyRuleSettings& settings = {});

    std::vector<GameDie> items;
    /// The robot level of the last chance roll.
    int aiLevel = -1;
    /// Multiplies every one of the `DiceChances`.
    float CustomRollProbabilitiesFactor = 1;
    /// The percentage of third rolls that complete a Yatzy with three equal dice held.
    float ExtraYatzyChances_3Dice = 0;
    /// The same with four held.
    float ExtraYatzyChances_4Dice = 0;

    void AddDice();
    void ResetHeld();

    /// Throws every die that is not held.
    void RollAllDices();
    /// Lands every die that is not held as planned.
    void RollAllDices(const FacePlan& plan);
    /// Throws the free dice with the help of the `DiceChances`. `rollId` counts the rolls already made in this turn.
    void RollAllDiceWithCustomRules(int rollId, int level, std::span<const YatzyWinCategoryType> openCategories);

    [[nodiscard]] std::vector<int> Values() const;
    [[nodiscard]] std::vector<int> HeldValues() const;
    [[nodiscard]] DiceIndexes IndexesOf(int value) const;
    [[nodiscard]] int CountOf(int value) const;
    [[nodiscard]] int Sum() const;
    /// 0 for an empty hand.
    [[nodiscard]] int MaxValue() const;
};

} // namespace Yatzy
