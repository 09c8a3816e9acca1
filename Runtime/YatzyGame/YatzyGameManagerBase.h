#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Namespaces.h"
#include "Runtime/YatzyGame/IYatzyGameManager.h"
#include "Runtime/YatzyGame/YatzyGameData.h"

#include <optional>

namespace Yatzy {

/// Runs one game in a scene. The game decides who moves and what an action does; this class puts the steps in order
/// and waits for each action, and its subclass shows them.
///
/// A turn is one step for each roll and one for filling a box.
class YatzyGameManagerBase : public Behaviour, public IYatzyGameManager {
    Q_OBJECT

public:
    /// Raised once the game and its players exist.
    Event<> GameCreated;

    [[nodiscard]] const YatzyGameData& Game() const { return game; }
    [[nodiscard]] GameplayType gameplayType() const final { return currentGameplayType; }
    [[nodiscard]] std::optional<int> CurrentExtraYatzyPoints() const override;
    /// Hints come from the strongest level, whatever the robot plays at.
    [[nodiscard]] int GetAILevel(bool playerHint) const;
    [[nodiscard]] virtual bool UndoEnabled() const { return false; }
    /// A step takes one action: false from that action until the next step, while a power-up is being paid for, and
    /// before and after the game.
    [[nodiscard]] bool AcceptsActions() const { return !busy && !lastActionMade; }

    /// Abandons the step in progress, if any, and begins a new one.
    void OnPlayerTurn(const YatzyActions& availableActions) final;
    void OnGameFinished() final;

    // The board's buttons
    virtual void LaunchNewGame(bool abortPreviousGame) = 0;
    virtual void OnSubmitClick() = 0;
    virtual void OnRollClick() {}
    virtual void OnExtraRollClicked() {}
    virtual void OnHintClicked() {}
    virtual void OnUndoClicked() {}
    virtual void OnSkipUndoClick() {}
    virtual void OnEndGameClicked() {}

protected:
    void SetGameplayType(GameplayType type) { currentGameplayType = type; }
    void CreateGame();
    void AddPlayer(const QString& playerName, bool ai);
    /// A resumed game keeps its active player and rolls, whatever `turnIndex` says.
    void StartGame(int turnIndex, bool isResume);
    /// Abandons the step in progress for good.
    void StopGame();

    // Building the game
    virtual YatzyGameData GetNewGameInstance() = 0;
    virtual void OnGameCreated() = 0;
    virtual YatzyPlayer GetNewGamePlayerInstance(const QString& playerName, bool ai) = 0;
    virtual void OnPlayerAdded(YatzyPlayer& player) = 0;

    // The course of the game, in this order; the three in the middle for every step, and about the active player.
    virtual Task<> OnBeforeStartGame() = 0;
    virtual Task<> OnAfterStartGame() = 0;
    virtual Task<> OnAfterTurnToPlayer(YatzyPlayer* playerTurnedTo) = 0;
    virtual Task<> PrepareForNextUserAction(YatzyPlayer* playerTurnedTo) = 0;
    virtual Task<> OnUserActionCompleted(YatzyPlayer* playerTurnedTo) = 0;
    virtual Task<> FinishGame() = 0;
    /// Not part of that course: the turn loop never runs it.
    virtual Task<> OnBeforeTurnToPlayer() { return Completed(); }
    /// An action has changed the game, and the board has yet to show it: dice that roll change it as the step
    /// resumes, a box as it is chosen. What must outlast the app is taken from here.
    virtual void OnGameChanged() {}

    YatzyGameData game;
    /// The rule settings of the game being created, as configured when its creation began.
    YatzyRuleSettings ruleSettings;
    /// Setting this ends the step's wait. A box is filled in the game before its action is set here.
    std::optional<YatzyActionType> lastActionMade;
    /// Keeps other actions out while one takes its time. Each step begins with it off.
    bool busy = true;
    int AILevelToPlay = 0;

private:
    Task<> StartGameSequence(int turnIndex, bool isResume);
    Task<> TurnToPlayer(YatzyActions availableActions);

    GameplayType currentGameplayType = GameplayType::GT_Solo;
    Task<> turnToPlayerRoutineRef;
};

} // namespace Yatzy
