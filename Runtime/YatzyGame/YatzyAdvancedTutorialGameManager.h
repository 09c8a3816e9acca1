#pragma once

#include "Runtime/EndGame/GameEarnings.h"
#include "Runtime/YatzyGame/YatzyBoardGameManager.h"

namespace Yatzy {

/// The guided first game: a whole solo game in which every step comes with the strongest robot's advice. It has no
/// undo and no power-ups, is not saved, and counts in no statistic.
class YatzyAdvancedTutorialGameManager : public YatzyBoardGameManager {
    Q_OBJECT

public:
    /// True when the game was played to its end, false when the player left it.
    static inline Event<bool> Completed;

    YatzyAdvancedTutorialGameManager();

    /// The lesson is always a whole game.
    static constexpr bool DEBUG_SmallRounds = false;
    static constexpr int RoundCount = playableCategoriesPerGrid;

    void LaunchNewGame(bool abortPreviousGame) override;
    void OnEndGameClicked() override;

protected:
    void OnStart() override;

    YatzyGameData GetNewGameInstance() override;
    YatzyPlayer GetNewGamePlayerInstance(const QString& playerName, bool ai) override;
    void OnGameCreated() override;

    Task<> PrepareForNextUserAction(YatzyPlayer* playerTurnedTo) override;
    void OnCombinationClicked(const YatzyPlayer& associatedPlayer) override;
    Task<> FinishGame() override;

private:
    /// Asks for the turn's first roll.
    void HintFirstRoll();
    Task<> LaunchEndOfGame(EndGame::GameEarnings earned);
};

} // namespace Yatzy
