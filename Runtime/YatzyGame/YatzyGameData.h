#pragma once

#include "Runtime/YatzyGame/GamePresetRolls.h"
#include "Runtime/YatzyGame/GameplayType.h"
#include "Runtime/YatzyGame/YatzyPlayer.h"

#include <array>
#include <deque>
#include <optional>

namespace Yatzy {

class IYatzyGameManager;

/// One game of Yatzy: its players, whose move it is, and what each action changes. It has no timing and no screen.
///
/// Its manager calls `TurnToNextPlayer` and is told which actions the active player has; it reports the one taken
/// with `UserActionCompleted` (a box is filled beforehand, with `SubmitCategory`), and starts over.
class YatzyGameData {
public:
    YatzyGameData() = default;
    /// A game without a manager is a solo game whose owner calls the steps itself.
    YatzyGameData(IYatzyGameManager* manager, bool jockerRule, bool extraYatzyBonus,
                  const YatzyRuleSettings& settings = {}, GamePresetRolls presetRolls = {},
                  int roundsToPlay = playableCategoriesPerGrid);

    /// The boxes that each player fills before the game ends.
    int rulesCount = playableCategoriesPerGrid;
    /// Five equal dice count as a full house and as a straight.
    bool enableJockerRule = false;
    bool enableExtraYatzyBonus = false;
    GameplayType gamePlayType = GameplayType::GT_Solo;
    /// In seat order, the main player first. A player keeps its address for the whole game.
    std::deque<YatzyPlayer> gamePlayers;
    int activePlayerIndex = 0;
    /// The player whose filling an undo takes back.
    std::optional<int> lastPlayerSubmitedIndex;
    /// The rolls made in this round by all players together.
    int CurrentRoundRollID = 0;
    GamePresetRolls PresetRolls;
    /// Not saved: a restored game is handed the settings of its new run. Its players keep their own.
    YatzyRuleSettings ruleSettings;

    /// Par for each category, by type.
    std::array<float, categoriesPerGrid> TNSConstants{2.99F,  5.98F, 8.97F, 11.96F, 14.95F, 17.94F, 16.99F,
                                                      16.98F, 25,    30,    40,     50,     17,     35};
    /// The order in which the robot sacrifices boxes to a bad hand. Chance, which is not listed, goes last.
    std::array<YatzyWinCategoryType, 12> NegativeOrder = [] {
        using enum YatzyWinCategoryType;
        return std::array{ONES,       TWOS,           THREES, QUAD,  TRIP,  STRAIGHT_LARGE,
                          FULL_HOUSE, STRAIGHT_SMALL, YATZY,  FOURS, FIVES, SIXES};
    }();

    /// Hands the game to a manager, and takes over that manager's gameplay type.
    void LinkManager(IYatzyGameManager* manager);
    /// Seats the player, with an empty score sheet.
    YatzyPlayer& AddPlayer(YatzyPlayer player);
    void OnPlayerAdded(YatzyPlayer& player, bool isResume) const { CreateRules(player, isResume); }
    /// Builds a new score sheet, or gives a restored one what is not saved: its rules and its bonus boxes.
    void CreateRules(YatzyPlayer& player, bool isResume) const;

    void StartGame(int turnIndex);
    /// Gives the move to whoever is next, which is the active player until a box is filled; or ends the game.
    void TurnToNextPlayer();
    /// The actions that the active player may take.
    [[nodiscard]] YatzyActions OnPlayerTurn() const;
    void UserActionCompleted(YatzyActionType actionMade);
    void SubmitCategory(int categoryIndex);
    /// Takes back the last filling, and gives the move back to its player. There is one level of undo.
    void UndoLastSubmition();
    /// Readies every player for the next round, unless that was the last.
    void OnFullRoundCompleted();
    void GameFinished();

    /// The player who has the move. The game must have players.
    [[nodiscard]] YatzyPlayer& activePlayer() { return gamePlayers.at(ActiveSeat()); }
    [[nodiscard]] const YatzyPlayer& activePlayer() const { return gamePlayers.at(ActiveSeat()); }
    [[nodiscard]] const YatzyPlayer& mainPlayer() const { return gamePlayers.at(0); }
    [[nodiscard]] int gridCount() const { return GridCountOf(gamePlayType); }
    [[nodiscard]] int GetRoundCompletedCount() const;
    [[nodiscard]] int RoundsCompletedCount() const { return GetRoundCompletedCount(); }
    [[nodiscard]] int CurrentRoundIndex() const { return GetRoundCompletedCount(); }
    /// Whether all players have filled equally many boxes.
    [[nodiscard]] bool IsFullRoundCompleted() const;

private:
    [[nodiscard]] int ActiveSeat() const;
    [[nodiscard]] bool AdvanceToWaitingPlayer();
    [[nodiscard]] std::unique_ptr<YatzyWinCategory> CreateBonusCategory(const YatzyPlayer& player, int grid) const;
    [[nodiscard]] int SacrificeRankOf(YatzyWinCategoryType type) const;

    IYatzyGameManager* gameManager = nullptr;
};

} // namespace Yatzy
