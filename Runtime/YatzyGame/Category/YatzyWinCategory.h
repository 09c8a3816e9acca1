#pragma once

#include "Runtime/YatzyGame/Category/YatzyWinCategoryType.h"
#include "Runtime/YatzyGame/Rules/YatzyRuleBase.h"

#include <memory>

namespace Yatzy {

/// One box of a score grid. While it is open its points follow the dice; filling it freezes them.
class YatzyWinCategory {
public:
    YatzyWinCategory(YatzyWinCategoryType type, int multiplier);
    virtual ~YatzyWinCategory() = default;
    YatzyWinCategory(const YatzyWinCategory&) = delete;
    YatzyWinCategory& operator=(const YatzyWinCategory&) = delete;

    YatzyWinCategoryType winCategoryType;
    /// 1 on the first grid, 2 on the second.
    int pointsMultiplier;
    /// Par: the score that the robot measures a hand against.
    float TNSConstant = 0;
    /// The rank in the order in which boxes are sacrificed; the lowest goes first.
    int NegativeOrderValue = 0;
    /// The extra-Yatzy bonus recorded when the box was last filled.
    int bonusPoints = 0;
    /// Empty for a bonus box.
    std::unique_ptr<const Rules::YatzyRuleBase> rules;

    /// Without the grid's multiplier.
    [[nodiscard]] virtual int GetPoints() const { return points; }
    [[nodiscard]] virtual bool IsSubmited() const { return submited; }
    /// Scores the hand in this box, and returns the box's points.
    virtual int Check(const YatzyPlayerHand& hand);

    void Submit(int extraYatzyBonus);
    void SetPoints(int value) { points = value; }
    void SetSubmited(bool value) { submited = value; }

    [[nodiscard]] bool IsBonus() const { return winCategoryType == YatzyWinCategoryType::BONUS; }
    /// Whether a player may still put a hand in this box.
    [[nodiscard]] bool CanBeFilled() const { return !IsBonus() && !IsSubmited(); }

    [[nodiscard]] int TNSPart() const { return GetPoints(); }
    /// The points above par.
    [[nodiscard]] float APSpart() const;
    /// The fraction that lifts par to a whole number; it breaks ties between boxes of equal points.
    [[nodiscard]] float APSpartOffset() const;

private:
    int points = 0;
    bool submited = false;
};

} // namespace Yatzy
