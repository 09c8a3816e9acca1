/*
 * Runs the guided game on top of the shared board manager. OnStart has the base create the game,
 * which comes back here for the game, the preset rolls and the single human seat, and then starts
 * the turn loop. Before each action the loop awaits PrepareForNextUserAction, which prompts for a
 * first roll or shows a hint. FinishGame settles the earnings and passes them to the end screen,
 * after which Completed is raised with true; OnEndGameClicked raises it with false.
 */
#include "Runtime/YatzyGame/YatzyAdvancedTutorialGameManager.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/AI/AILevelManager.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Home/HomeController.h"
#include "Runtime/State/HomeState.h"
#include "Runtime/State/StateController.h"
#include "Runtime/YatzyGame/UI/EndGameScreen/EndGameScreen.h"
#include "Runtime/YatzyGame/UI/YTZ_UIController.h"

namespace Yatzy {
namespace {

/// Two turns open with a hand that a beginner should see once: a Yatzy and a large straight.
GamePresetRolls GetPresetRolls()
{
    // YatzyGameData asks for a preset by the number of completed rounds, which is 0 during the
    // first turn. The second hand is out of order, but sorted it runs from 1 to 5.
    GamePresetRolls presets;
    presets.InsertRoundPresetRolls(1, RoundPresetRolls(true).AddPresetRoll({4, 4, 4, 4, 4}));
    presets.InsertRoundPresetRolls(3, RoundPresetRolls(true).AddPresetRoll({2, 5, 4, 1, 3}));
    return presets;
}

void GoToHome()
{
    StateController::SetState<HomeState>().Forget();
}

} // namespace

TEMPLATE_TYPE(YatzyAdvancedTutorialGameManager);

YatzyAdvancedTutorialGameManager::YatzyAdvancedTutorialGameManager() : YatzyBoardGameManager("GM_AIAction_Tutorial") {}

void YatzyAdvancedTutorialGameManager::OnStart()
{
    YatzyBoardGameManager::OnStart();
    Home::HomeController::SetBackToHomeAction(GoToHome);
    // Must come before StartGame: this seats the player through OnGameCreated, and a game without
    // players is finished at its first TurnToNextPlayer.
    SetUpBoard(GameplayType::GT_Solo);
    AILevelToPlay = AI::AILevelManager::GetAILevel();
    StartGame(0, false);
}

YatzyGameData YatzyAdvancedTutorialGameManager::GetNewGameInstance()
{
    // The game reads the gameplay type from `this`, so SetUpBoard sets it beforehand. RoundCount
    // is the full number of boxes, which gives the bonus its standard target.
    return {this, /*jockerRule=*/false, /*extraYatzyBonus=*/false, ruleSettings, GetPresetRolls(), RoundCount};
}

YatzyPlayer YatzyAdvancedTutorialGameManager::GetNewGamePlayerInstance(const QString& playerName, bool ai)
{
    YatzyPlayer player(playerName, ai, ruleSettings, dicePerHand, /*extraRollLimitPerTurnOverride=*/0);
    player.AILevel = AINodeManager::strongestLevel;
    return player;
}

void YatzyAdvancedTutorialGameManager::OnGameCreated()
{
    AddPlayer(PlayerNames::MainPlayer, false);
    YatzyBoardGameManager::OnGameCreated();
    AnalyticsController::SendGameEvent(GM_Analytics_Event::Screen_view_tutorial_gameboard);
}

Task<> YatzyAdvancedTutorialGameManager::PrepareForNextUserAction(YatzyPlayer* playerTurnedTo)
{
    if (playerTurnedTo->BeforeFirstRoll())
        HintFirstRoll();
    else
        ShowHint();
    // An action taken during this frame is not lost: TurnToPlayer checks lastActionMade only
    // afterwards.
    co_await NextFrame();
}

void YatzyAdvancedTutorialGameManager::HintFirstRoll()
{
    uiController->OnHintFirstRoll();
}

void YatzyAdvancedTutorialGameManager::OnCombinationClicked(const YatzyPlayer& associatedPlayer)
{
    YatzyBoardGameManager::OnCombinationClicked(associatedPlayer);
    uiController->AnimateAssignButton(true);
}

Task<> YatzyAdvancedTutorialGameManager::FinishGame()
{
    // Kept at once, as at the end of any game.
    EndGame::GameEarnings earned = EndGame::GameEarnings::Keep(UI::EndGameScreen::IsWon(game));
    co_await YatzyBoardGameManager::FinishGame();
    co_await LaunchEndOfGame(std::move(earned));
}

// The earnings come by value, so that they live in the coroutine across its awaits until the end
// screen takes them over.
Task<> YatzyAdvancedTutorialGameManager::LaunchEndOfGame(EndGame::GameEarnings earned)
{
    co_await WaitSeconds(endOfGameDelay);
    AnalyticsController::SendGameEvent(GM_Analytics_Event::Screen_view_tutorial_hint);
    co_await uiController->ShowTutorialCompletedPopup();

    AnalyticsController::SendGameEvent(GM_Analytics_Event::Screen_view_tutorial_game_end);
    co_await endGameScreen->Show(game, std::move(earned), false);

    AnalyticsController::SendGameEvent(GM_Analytics_Event::Tutorial_end);
    Completed.Raise(true);
}

void YatzyAdvancedTutorialGameManager::LaunchNewGame(bool /*abortPreviousGame*/)
{
    GameflowController::StartOrContinueGame(ContinuePolicy::FORCE_NEW_GAME, GameflowController::anyMode);
}

void YatzyAdvancedTutorialGameManager::OnEndGameClicked()
{
    Completed.Raise(false);
    GoToHome();
}

} // namespace Yatzy

#include "moc_YatzyAdvancedTutorialGameManager.cpp"
