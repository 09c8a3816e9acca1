/*
 * Drives a game through coroutines. StartGameSequence asks the game for the first move, the game
 * answers through OnPlayerTurn, and TurnToPlayer waits for lastActionMade, reports it and asks for
 * the next move, which starts a new TurnToPlayer. Derived managers supply the steps awaited in
 * between.
 */
#include "Runtime/YatzyGame/YatzyGameManagerBase.h"

#include "Platform/Engine/Waits.h"
#include "Runtime/AI/AINodeManager.h"
#include "Runtime/YatzyGame/ConfiguredRuleSettings.h"

namespace Yatzy {

int YatzyGameManagerBase::GetAILevel(bool playerHint) const
{
    return playerHint ? AINodeManager::strongestLevel : AILevelToPlay;
}

std::optional<int> YatzyGameManagerBase::CurrentExtraYatzyPoints() const
{
    return ConfiguredExtraYatzyPoints();
}

void YatzyGameManagerBase::CreateGame()
{
    // Read first, because GetNewGameInstance may pass these settings on to the game and its
    // players.
    ruleSettings = ConfiguredRuleSettings();
    game = GetNewGameInstance();
    OnGameCreated();
    GameCreated.Raise();
}

void YatzyGameManagerBase::AddPlayer(const QString& playerName, bool ai)
{
    OnPlayerAdded(game.AddPlayer(GetNewGamePlayerInstance(playerName, ai)));
}

void YatzyGameManagerBase::StartGame(int turnIndex, bool isResume)
{
    StartGameSequence(turnIndex, isResume).Forget();
}

Task<> YatzyGameManagerBase::StartGameSequence(int turnIndex, bool isResume)
{
    co_await OnBeforeStartGame();
    if (!isResume)
        game.StartGame(turnIndex);
    co_await OnAfterStartGame();
    game.TurnToNextPlayer();
}

void YatzyGameManagerBase::StopGame()
{
    turnToPlayerRoutineRef.Cancel();
    busy = true;
}

void YatzyGameManagerBase::OnPlayerTurn(const YatzyActions& availableActions)
{
    // The last call in TurnToPlayer leads back here, so the routine cancelled can be the one still
    // running; nothing may follow that call.
    turnToPlayerRoutineRef.Cancel();
    turnToPlayerRoutineRef = TurnToPlayer(availableActions);
}

Task<> YatzyGameManagerBase::TurnToPlayer(YatzyActions availableActions)
{
    YatzyPlayer& player = game.activePlayer();
    player.UpdateAvailableActions(availableActions);
    // Cleared before input is let in; a leftover action would end the wait below at once.
    lastActionMade.reset();
    busy = false;

    co_await OnAfterTurnToPlayer(&player);
    co_await PrepareForNextUserAction(&player);
    co_await WaitUntil([this] { return lastActionMade.has_value(); });

    game.UserActionCompleted(lastActionMade.value());
    // A filled box changed the game when it was chosen.
    if (lastActionMade != YatzyActionType::SubmitToCategory)
        OnGameChanged();
    co_await OnUserActionCompleted(&player);
    game.TurnToNextPlayer();
}

void YatzyGameManagerBase::OnGameFinished()
{
    FinishGame().Forget();
}

} // namespace Yatzy

#include "moc_YatzyGameManagerBase.cpp"
