#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/YatzyGame/Category/YatzyWinCategory.h"
#include "Runtime/YatzyGame/PlayerNames.h"
#include "Runtime/YatzyGame/YatzyActionType.h"
#include "Runtime/YatzyGame/YatzyPlayerHand.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Yatzy {

class YatzyBonusCategory;

/// What it takes to undo the filling of a box.
struct StateOnCategorySubmit {
    int categoryIndex = -1;
    std::vector<int> diceValues;
    int rollsLeft = 0;

    RECORD_FIELDS(categoryIndex, diceValues, rollsLeft)
};

/// One player's score sheet, dice and progress through the turn.
class YatzyPlayer {
public:
    static constexpr int StandardRollsPerTurn = 3;

    YatzyPlayer() = default;
    /// The sheet stays empty until the player joins a game. Without an override the extra rolls are the settings'.
    YatzyPlayer(QString playerName, bool ai, const YatzyRuleSettings& settings = {}, int diceCount = dicePerHand,
                std::optional<int> extraRollLimitPerTurnOverride = std::nullopt);

    QString PlayerName;
    bool AI = false;
    /// The robot level that sets this player's luck, also for a human.
    int AILevel = 0;
    int ExtraRollsPerTurn = 0;
    /// Standard and extra rolls together.
    int TotalRollsLeft = 0;
    /// Over the whole game, the rolls after which fewer than three were left.
    int ExtraRollCount = 0;
    /// Whether the player has filled a box in this round.
    bool hasSubmited = false;
    YatzyPlayerHand DiceGameHand;
    /// The score sheet, grid after grid; see `CategoryIndexOf`.
    std::vector<std::unique_ptr<YatzyWinCategory>> rules;
    std::optional<StateOnCategorySubmit> lastCategorySubmitState;
    YatzyAvailableActionsParser availableActions;

    [[nodiscard]] bool isMainPlayer() const { return PlayerName == PlayerNames::MainPlayer; }
    [[nodiscard]] bool isRobotPlayer() const { return PlayerName == PlayerNames::Robot; }

    // The turn

    void ResetRolls() { TotalRollsLeft = StandardRollsPerTurn + ExtraRollsPerTurn; }
    void UpdateAvailableActions(const YatzyActions& actions);
    /// Spends a roll: as scripted, or else with the dice chances.
    void RollDices(const std::optional<FacePlan>& customFaceIndexes = std::nullopt);
    /// Scores the dice in every open box.
    void Check();
    /// With the bonus on, a further Yatzy earns `extraYatzyPoints` where the rules give it.
    void SubmitCategory(int categoryIndex, bool enableExtraYatzyBonus, int extraYatzyPoints);
    /// Reopens the box filled last, and gives back the dice and the rolls left of that moment.
    void UndoLastSubmition();

    [[nodiscard]] int StandardRollsLeft() const;
    /// The number of rolls made in this turn.
    [[nodiscard]] int RollId() const { return StandardRollsPerTurn + ExtraRollsPerTurn - TotalRollsLeft; }
    [[nodiscard]] bool CanTakeTurn() const { return !hasSubmited; }
    [[nodiscard]] bool BeforeFirstRoll() const { return StandardRollsLeft() >= StandardRollsPerTurn; }
    [[nodiscard]] bool HasRollsLeft() const { return TotalRollsLeft > 0; }
    [[nodiscard]] bool HasStandardRollsLeft() const { return StandardRollsLeft() > 0; }
    [[nodiscard]] bool AllDiceHeld() const;
    [[nodiscard]] int DicesSelectedCount() const;

    // The score sheet

    [[nodiscard]] const YatzyWinCategory& Category(int categoryIndex) const { return *rules.at(categoryIndex); }
    /// The bonus box of the grid that the category lies in.
    [[nodiscard]] const YatzyBonusCategory& BonusCategory(int categoryIndex) const;
    [[nodiscard]] int TotalPoints() const;
    /// The Yatzys that scored: in a Yatzy box, or as an extra-Yatzy bonus.
    [[nodiscard]] int TotalYatzys() const;
    /// The filled boxes, without the bonus boxes.
    [[nodiscard]] int GetRulesSubmitedCount() const;
    /// The boxes that can still be filled.
    [[nodiscard]] std::vector<int> OpenCategoryIndexes() const;
    /// Whether the type is filled on every grid.
    [[nodiscard]] bool CategorySubmited(YatzyWinCategoryType type) const;
    [[nodiscard]] bool BonusSubmited(int categoryIndex) const;
    [[nodiscard]] std::vector<const YatzyWinCategory*> GetCategoriesOfType(YatzyWinCategoryType type) const;
    [[nodiscard]] std::vector<int> GetCategoriesIndexesOfType(YatzyWinCategoryType type) const;
    /// The types that are filled on at least one grid, without the bonus.
    [[nodiscard]] std::vector<YatzyWinCategoryType> GetListOfCategoriesSubmited() const;
    /// Whether the type is open, and at most `threshold` others are untouched.
    [[nodiscard]] bool IsLastRemainingCategory(YatzyWinCategoryType type, int threshold = 0) const;

    // What the dice show. These follow the rules: four equal dice are three of a kind as well.

    [[nodiscard]] bool HasYatzy() const { return Meets(YatzyWinCategoryType::YATZY); }
    [[nodiscard]] bool HasQuad() const { return Meets(YatzyWinCategoryType::QUAD); }
    [[nodiscard]] bool HasTrip() const { return Meets(YatzyWinCategoryType::TRIP); }
    [[nodiscard]] bool HasFullHouse() const { return Meets(YatzyWinCategoryType::FULL_HOUSE); }
    [[nodiscard]] bool HasStraightSmall() const { return Meets(YatzyWinCategoryType::STRAIGHT_SMALL); }
    [[nodiscard]] bool HasStraightLarge() const { return Meets(YatzyWinCategoryType::STRAIGHT_LARGE); }
    [[nodiscard]] DiceIndexes GetWinCategoryMatchingIndexes(YatzyWinCategoryType type) const;
    [[nodiscard]] DiceIndexes GetSmallStraightIndexes() const;

    // What the dice could become. Here a pair or a trip is exactly two or three dice, and good from fours up.

    [[nodiscard]] bool HasPair() const;
    [[nodiscard]] bool HasTwoPairs() const;
    [[nodiscard]] bool HasGoodPair() const;
    [[nodiscard]] bool HasGoodTrip() const;
    /// Three consecutive values or more.
    [[nodiscard]] bool HasPartOfStraight() const;
    /// Whether there is a trip whose upper box is filled.
    [[nodiscard]] bool TripAssociatedGroupSubmited() const;
    /// Whether no pair has its upper box open.
    [[nodiscard]] bool AllPairsCategoriesSubmited() const;
    [[nodiscard]] DiceIndexes GetTwoPairIndexes() const;
    [[nodiscard]] DiceIndexes GetAllPairIndexes() const;
    [[nodiscard]] DiceIndexes GetBestPairIndexes() const;
    /// The highest pair whose upper box is open.
    [[nodiscard]] DiceIndexes GetBestNotCompletedPairIndexes() const;
    [[nodiscard]] DiceIndexes GetPotentialStraightIndexes() const;

    // Where the dice are best put

    struct RatedCategory {
        int categoryIndex;
        float ops;
    };

    /// What filling the box now is worth: its points alone, or weighed against par and the bonus. 0 once filled.
    [[nodiscard]] float OPS(int categoryIndex, bool pointsOnly) const;
    /// The first of the most valuable open boxes; none on a full sheet.
    [[nodiscard]] std::optional<RatedCategory> GetMaxOPS(bool pointsOnly) const;
    /// The open box that is the cheapest to sacrifice; none on a full sheet.
    [[nodiscard]] std::optional<int> GetBestNegativeOPSCategoryIndex() const;
    /// For a box of the first grid, the box of its type to fill: good hands go to the grid that scores double.
    /// Any other box is its own answer.
    [[nodiscard]] int GetBestCategoryIndex(int categoryIndex) const;
    /// The filled upper boxes of the category's grid, and unless `onlySubmited` the category itself.
    [[nodiscard]] int GetLeftPartPoints(bool onlySubmited, int categoryIndex) const;

private:
    [[nodiscard]] bool Meets(YatzyWinCategoryType type) const;
    [[nodiscard]] bool HasCombination() const;
    [[nodiscard]] bool EarnsExtraYatzyBonus(const YatzyWinCategory& category) const;
    void RollWithChances();
};

} // namespace Yatzy
