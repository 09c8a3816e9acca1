#pragma once

#include "Runtime/EndGame/GameEarnings.h"
#include "Runtime/Game/GameStartedType.h"
#include "Runtime/YatzyGame/SavedGameSlot.h"
#include "Runtime/YatzyGame/YatzyBoardGameManager.h"

namespace Yatzy {

/// Runs every normal game: it starts or restores the one that the game flow asks for, plays the robot's moves, sells
/// the power-ups, saves, and reports how the game ends. Each game has a scene and a manager of its own.
class YatzyStandardGameManager : public YatzyBoardGameManager {
    Q_OBJECT

public:
    YatzyStandardGameManager();

    [[nodiscard]] static GameplayType GameStartedTypeToGameplayType(GameStartedType type,
                                                                    const QString& optionalParameters);

    void OnRollClick() override;
    void OnExtraRollClicked() override;
    void OnHintClicked() override;
    void OnUndoClicked() override;
    void OnEndGameClicked() override { RequestBackToHome(); }
    void LaunchNewGame(bool abortPreviousGame) override;
    /// Keeps the game for later; an online game is lost.
    void RequestBackToHome();

    /// For developers: these turn one of the active player's dice by a face.
    void TBDIncreaseDice(int diceIndex) { TurnDie(diceIndex, &GameDie::IncreaseFace); }
    void TBDDecreaseDice(int diceIndex) { TurnDie(diceIndex, &GameDie::DecreaseFace); }

protected:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    YatzyGameData GetNewGameInstance() override;
    YatzyPlayer GetNewGamePlayerInstance(const QString& playerName, bool ai) override;
    void OnGameCreated() override;

    Task<> OnBeforeTurnToPlayer() override;
    Task<> OnAfterTurnToPlayer(YatzyPlayer* playerTurnedTo) override;
    Task<> PrepareForNextUserAction(YatzyPlayer* playerTurnedTo) override;
    Task<> OnUserActionCompleted(YatzyPlayer* playerTurnedTo) override;
    void OnGameChanged() override;
    Task<> ShowYatzyAnimation(const YatzyPlayer* player) override;
    Task<> FinishGame() override;

private:
    /// The robot's pauses in seconds, which let the player follow its moves.
    TEMPLATE_VALUE(double, robotDelayHoldDice, 0.35)
    TEMPLATE_VALUE(double, robotDelayRollDice, 0.35)
    TEMPLATE_VALUE(double, robotDelaySubmit, 0.35)

    Task<> NewGame(GameplayType gpType, bool resume);
    void ConnectMenus();
    void OnNewRoundStarted();

    Task<> ApplyAIAction();
    [[nodiscard]] bool RobotMayExtraRoll() const;
    Task<> AI_KeepDicesAndRoll(DiceIndexes dice);
    Task<> AI_SubmitToCategory(int categoryIndex);

    Task<> RefuseRoll();
    Task<> TryToExtraRoll();
    Task<> TryToHintAsync();
    Task<bool> PayForPowerUp(QString cheatName);
    void RestoreRollButtons();
    void TurnDie(int diceIndex, void (GameDie::*turn)());

    /// Counts the game as completed, with its statistics, and clears its marker.
    void CompleteGame();
    Task<> LaunchEndOfGame(EndGame::GameEarnings earned);
    void OnGamePaused();
    void OnGameAborted();
    /// The game neither moves nor is saved any more, however long it stays on screen.
    void Abandon();
    void OnDieTapped();
    void SaveGameState(bool saveToFile);
    /// Refreshes the copy and writes it on the writing thread, so that a kill gives back the game as it stands.
    void KeepGameAsItStands();

    [[nodiscard]] bool IsOnline() const { return gameplayType() == GameplayType::GT_FakeOnline; }
    [[nodiscard]] QString ModeName() const { return ToString(gameplayType()); }
    [[nodiscard]] int Score() const { return game.mainPlayer().TotalPoints(); }

    /// When the robot may take an extra roll, if it has one: its lead in them over the main player, their total, and
    /// the chance in percent.
    int AI_EXTRAROLL_MAX_DIFF = 2;
    int AI_EXTRAROLL_MAX_TOTAL = 5;
    int AI_EXTRAROLL_PROBA = 0;

    /// There from `NewGame` on.
    std::optional<SavedGameSlot> lastGameState;
    bool isResume = false;
    /// A game that nobody has touched is not worth saving.
    bool atLeastOneUserActionCompleted = false;
};

} // namespace Yatzy
