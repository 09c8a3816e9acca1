/*
 * Runs the solo, local, robot and online games on the board, from start or resume to the end
 * screen. OnStart leads through NewGame to StartGame, after which the base class drives the steps
 * and calls back here to prepare, play the robot's move and save. Buttons and the robot act by
 * rolling or filling a box, which ends the step's wait, and `busy` shuts out other actions while a
 * power-up is paid for. Progress goes first into a remembered copy of the game and from there to
 * disk, once a first action has been made. Finishing or abandoning a game closes that saved state.
 */
#include "Runtime/YatzyGame/YatzyStandardGameManager.h"

#include "Platform/Engine/Random.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/AI/AILevelManager.h"
#include "Runtime/Cheats/CheatController.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Home/HomeController.h"
#include "Runtime/Misc/Utilities/VorlaneUtilities.h"
#include "Runtime/Online/OnlineStatusController.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/State/HomeState.h"
#include "Runtime/State/StateController.h"
#include "Runtime/UI/MainMenu/MainMenuBase.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/VorlaneAdapter.h"
#include "Runtime/YatzyGame/UI/Combinations/YatzyCombinationsManager.h"
#include "Runtime/YatzyGame/UI/Die/YatzyDiceGO.h"
#include "Runtime/YatzyGame/UI/EndGameScreen/EndGameScreen.h"
#include "Runtime/YatzyGame/UI/YTZ_UIController.h"
#include "Runtime/YatzyGame/UI/YatzyPlayerGO.h"

#include <algorithm>

namespace Yatzy {
namespace {

constexpr auto hintPowerUp = "PWR_HINT";
constexpr auto extraRollPowerUp = "PWR_EXTRA_ROLL";
/// The one option behind both the joker rule and the extra-Yatzy bonus.
constexpr auto yatzyRulesOption = "ExtraYatzy_JockerRule";

constexpr double refusalFlashSeconds = 0.5;
constexpr int refusalFlashCount = 2;

void ReadConfigured(RCGameKeys key, int& value)
{
    value = RemoteConfigController::GetRCValueForGeneric(key, value);
}

void UpdateStatistic(YatzyUserStatisticType type, int value)
{
    // A lookup that finds no statistic leaves nothing to update.
    if (auto* statistic = UserData::userStats().GetUserStatistic(type))
        statistic->UpdateStatistic(value);
}

/// Only the robot can be beaten, and a tie does not beat it. Any other game counts as won.
bool MainPlayerWon(const YatzyGameData& game)
{
    // The robot is read from the last seat, so the order of the seats matters here.
    return !IsAgainstRobot(game.gamePlayType) ||
           game.mainPlayer().TotalPoints() > game.gamePlayers.back().TotalPoints();
}

} // namespace

TEMPLATE_TYPE(YatzyStandardGameManager);

YatzyStandardGameManager::YatzyStandardGameManager() : YatzyBoardGameManager("GM_AIAction") {}

// Starting

GameplayType YatzyStandardGameManager::GameStartedTypeToGameplayType(GameStartedType type,
                                                                     const QString& optionalParameters)
{
    // Any type not listed is a solo game, in which a parameter of exactly "2" selects the double
    // mode.
    switch (type) {
    case GameStartedType::VsLocal: return GameplayType::GT_VsLocal;
    case GameStartedType::VsRobot: return GameplayType::GT_VsRobot;
    case GameStartedType::Online: return GameplayType::GT_FakeOnline;
    default: return optionalParameters == "2" ? GameplayType::GT_Solo_Double : GameplayType::GT_Solo;
    }
}

void YatzyStandardGameManager::OnStart()
{
    YatzyBoardGameManager::OnStart();
    // The robot's limits are read before a game can start below, since RobotMayExtraRoll relies on
    // them.
    ReadConfigured(RCGameKeys::RCG_AI_MAX_EXTRAROLL_DELTA, AI_EXTRAROLL_MAX_DIFF);
    ReadConfigured(RCGameKeys::RCG_AI_MAX_EXTRAROLL_TOTAL, AI_EXTRAROLL_MAX_TOTAL);
    ReadConfigured(RCGameKeys::RCG_AI_EXTRAROLL_PROBABILITY_PERCENT, AI_EXTRAROLL_PROBA);
    for (UI::YatzyDiceGO* die : mainPlayerUI->dices)
        die->Clicked.Subscribe(this, &YatzyStandardGameManager::OnDieTapped);

    // Without game info no game is started.
    if (const auto& info = GameflowController::CurrentGameInfo())
        NewGame(GameStartedTypeToGameplayType(info->GameModeType, info->OptionalParameters), info->IsContinue).Forget();
}

Task<> YatzyStandardGameManager::NewGame(GameplayType gpType, bool resume)
{
    ConnectMenus();
    // Both this and lastGameState have to be set before the game is built, because
    // GetNewGameInstance reads them.
    isResume = resume;
    lastGameState.emplace(gpType);
    GameflowController::GameStarting.Subscribe(this, &YatzyStandardGameManager::Abandon);
    SetUpBoard(gpType);

    // The field is tested and not the parameter: GetNewGameInstance turns it off when the saved
    // game cannot be loaded, and the game then counts as new.
    if (isResume)
        GameflowController::OnGameResumed(ModeName(), game.GetRoundCompletedCount(), Score());
    else
        GameflowController::OnNewGameStarted(ModeName());
    co_await GameflowController::StartNewRound();
    OnNewRoundStarted();
}

void YatzyStandardGameManager::ConnectMenus()
{
    // The home action is registered without an owner, so it holds a Ref and tests it when it runs,
    // in case the manager is gone by then.
    Home::HomeController::SetBackToHomeAction([manager = Ref<YatzyStandardGameManager>(this)] {
        if (manager)
            manager->RequestBackToHome();
    });
    Vorlane::UI::MainMenuBase::SetNewGameButtonAction(this, [this] { uiController->OnRestartClicked(); });
}

void YatzyStandardGameManager::OnNewRoundStarted()
{
    // Read once per round; OnAfterTurnToPlayer passes it to the active player in each step, so a
    // restored player gets the current level too.
    AILevelToPlay = AI::AILevelManager::GetAILevel();
    if (isResume)
        GameflowController::OnRoundResumed();
    else
        GameflowController::OnRoundStarted(ModeName(), game.GetRoundCompletedCount(), Score());
    StartGame(Random::Range(0, static_cast<int>(game.gamePlayers.size())), isResume);
}

YatzyGameData YatzyStandardGameManager::GetNewGameInstance()
{
    // The saved game is loaded only on a resume. Its link to the manager and its rule settings are
    // set anew, so it belongs to this manager and follows the settings read for this game.
    if (std::optional<YatzyGameData> restored = isResume ? lastGameState->Load() : std::nullopt) {
        restored->LinkManager(this);
        restored->ruleSettings = ruleSettings;
        return std::move(*restored);
    }

    // A saved game that cannot be read is offered no more; the new one takes its place once it is saved.
    if (std::exchange(isResume, false))
        GameflowController::UnregisterGameInProgress();
    // One option drives both flags, and an option that is not set counts as off.
    const bool yatzyRules = VorlaneAdapter::TryGetOptionValue<bool>(yatzyRulesOption).value_or(false);
    return {this, yatzyRules, yatzyRules, ruleSettings};
}

YatzyPlayer YatzyStandardGameManager::GetNewGamePlayerInstance(const QString& playerName, bool ai)
{
    // The override gives the robot no extra rolls, so its turn has 3; a human gets those of the
    // settings, 3 + 1 = 4 by default.
    return {playerName, ai, ruleSettings, dicePerHand, ai ? std::optional(0) : std::nullopt};
}

void YatzyStandardGameManager::OnGameCreated()
{
    // A restored game brings its players along, so they are only announced; a new game has its
    // seats filled first.
    if (isResume) {
        for (YatzyPlayer& player : game.gamePlayers)
            OnPlayerAdded(player);
    } else {
        for (const QString& name : PlayerNames::SeatsOf(gameplayType()))
            AddPlayer(name, name == PlayerNames::Robot);
    }
    // Comes last, when the players exist in either case.
    YatzyBoardGameManager::OnGameCreated();
}

// The steps of a turn

Task<> YatzyStandardGameManager::OnBeforeTurnToPlayer()
{
    Debug::Log("OnBeforeTurnToPlayer");
    co_return;
}

Task<> YatzyStandardGameManager::OnAfterTurnToPlayer(YatzyPlayer* playerTurnedTo)
{
    // Refreshes the remembered copy as the step begins, so that a later write has the state from
    // which this step can be played again.
    SaveGameState(false);
    playerTurnedTo->AILevel = AILevelToPlay;
    // The task is kept and awaited at the end, so the toast does not have to wait for the board.
    const Task<> boardShown = YatzyBoardGameManager::OnAfterTurnToPlayer(playerTurnedTo);

    // A turn has several steps, and this limits the toast to those before the first roll.
    if (IsOnline() && playerTurnedTo->BeforeFirstRoll()) {
        if (playerTurnedTo->isMainPlayer())
            uiController->ShowMultiplayerPlayerPlayingToast();
        else
            uiController->ShowMultiplayerOpponentPlayingToast();
    }
    co_await boardShown;
}

Task<> YatzyStandardGameManager::PrepareForNextUserAction(YatzyPlayer* playerTurnedTo)
{
    // The robot's whole move is awaited here. In an online game it first waits for a stable
    // connection, before every step. A human only gets the hint button, and not before the first
    // roll.
    if (playerTurnedTo->isRobotPlayer()) {
        if (IsOnline())
            co_await WaitUntil(&OnlineStatusController::StableConnected);
        co_await ApplyAIAction();
    } else if (!playerTurnedTo->BeforeFirstRoll()) {
        uiController->EnableHintButton();
    }
}

Task<> YatzyStandardGameManager::OnUserActionCompleted(YatzyPlayer* playerTurnedTo)
{
    co_await YatzyBoardGameManager::OnUserActionCompleted(playerTurnedTo);
    // Must precede the save, which does nothing until this is set.
    atLeastOneUserActionCompleted = true;
    SaveGameState(false);
}

void YatzyStandardGameManager::OnGameChanged()
{
    atLeastOneUserActionCompleted = true;
    // The last box ends the game, which is not kept.
    const auto hasOpenBox = [](const YatzyPlayer& player) { return !player.OpenCategoryIndexes().empty(); };
    // One player's full sheet is not the end: the game is kept as long as anyone has a box to
    // fill.
    if (std::ranges::any_of(game.gamePlayers, hasOpenBox))
        KeepGameAsItStands();
}

Task<> YatzyStandardGameManager::ShowYatzyAnimation(const YatzyPlayer* player)
{
    co_await YatzyBoardGameManager::ShowYatzyAnimation(player);
    // Only the main player's Yatzys earn experience and count in the statistics; an opponent's are
    // just shown.
    if (player->isMainPlayer()) {
        co_await PlayerProfileController::GrantXP("Yatzy", true);
        UpdateStatistic(YatzyUserStatisticType::YatzyTotal, 1);
    }
}

// The robot

Task<> YatzyStandardGameManager::ApplyAIAction()
{
    // The chance of an extra roll is drawn once per decision, before the move is chosen.
    const YatzyEndAction move = aiNodeManager.DecideRobotMove(AILevelToPlay, RobotMayExtraRoll());
    if (const auto* submit = std::get_if<YatzyEndActionSubmitCategory>(&move))
        return AI_SubmitToCategory(submit->categoryIndex);
    // This method is no coroutine, so `move` is gone once it returns. The callee takes the dice by
    // value for that reason; a reference would dangle during its waits.
    return AI_KeepDicesAndRoll(std::get<YatzyEndActionKeepDicesAndRoll>(move).diceIndexes);
}

bool YatzyStandardGameManager::RobotMayExtraRoll() const
{
    const YatzyPlayer& robot = game.activePlayer();
    // Both limits are exclusive: with a maximum difference of 2, a robot counting 5 against the
    // player's 3 may not roll. The chance is drawn last, and only if the other conditions hold.
    return !robot.HasStandardRollsLeft() &&
           robot.ExtraRollCount - game.mainPlayer().ExtraRollCount < AI_EXTRAROLL_MAX_DIFF &&
           robot.ExtraRollCount < AI_EXTRAROLL_MAX_TOTAL && VorlaneUtilities::CheckProbability(AI_EXTRAROLL_PROBA);
}

Task<> YatzyStandardGameManager::AI_KeepDicesAndRoll(DiceIndexes dice)
{
    // Before the first roll there is nothing to hold. Later the dice are held first and the action
    // is set after the delay, because setting it ends the step.
    if (game.activePlayer().BeforeFirstRoll()) {
        RollDice();
    } else {
        co_await mainPlayerUI->HoldDices(std::move(dice), robotDelayHoldDice);
        co_await WaitSeconds(robotDelayRollDice);
        lastActionMade = YatzyActionType::Roll;
    }
}

Task<> YatzyStandardGameManager::AI_SubmitToCategory(int categoryIndex)
{
    co_await WaitSeconds(robotDelaySubmit);
    combinationManager->SubmitCategoryIndex(game.activePlayer(), categoryIndex);
    co_await SubmitCategory(categoryIndex);
}

// The player's buttons

void YatzyStandardGameManager::OnRollClick()
{
    // With all dice held a roll would throw none and still be spent, so it is refused. Everything
    // else, including a click out of turn, is left to the base class.
    if (HumanMayAct() && game.activePlayer().AllDiceHeld())
        RefuseRoll().Forget();
    else
        YatzyBoardGameManager::OnRollClick();
}

void YatzyStandardGameManager::OnExtraRollClicked()
{
    // The held dice are checked before the payment, so nobody pays for a roll that would throw no
    // dice.
    if (HumanMayAct() && game.activePlayer().availableActions.canExtraRoll)
        (game.activePlayer().AllDiceHeld() ? RefuseRoll() : TryToExtraRoll()).Forget();
}

void YatzyStandardGameManager::OnHintClicked()
{
    if (HumanMayAct())
        TryToHintAsync().Forget();
}

void YatzyStandardGameManager::OnUndoClicked()
{
    if (!AcceptsActions())
        return;
    // The turn that it gives back has refreshed the copy: a kill must not fill the box again, with dice that may have
    // been paid for.
    game.UndoLastSubmition();
    lastGameState->WriteInBackground();
}

Task<> YatzyStandardGameManager::RefuseRoll()
{
    co_await mainPlayerUI->FlashDiceHeld(refusalFlashSeconds, refusalFlashCount);
    RestoreRollButtons();
}

Task<> YatzyStandardGameManager::TryToExtraRoll()
{
    // The power-up is paid for before the dice roll. If it is not granted, the turn stays as it
    // was and the buttons come back.
    if (co_await PayForPowerUp(extraRollPowerUp))
        RollDice();
    else
        RestoreRollButtons();
}

Task<> YatzyStandardGameManager::TryToHintAsync()
{
    // Disabled before the wait, so the button cannot start a second request. It comes back here
    // only if the hint was not granted.
    uiController->DisableHintButton();
    if (co_await PayForPowerUp(hintPowerUp))
        ShowHint();
    else
        uiController->EnableHintButton();
}

Task<bool> YatzyStandardGameManager::PayForPowerUp(QString cheatName)
{
    // What is paid for must still be of use when the answer comes.
    busy = true;
    // The name is taken by value because the coroutine may outlive the caller's string.
    const Task<bool> request = Cheats::CheatController::RequestToUseCheatAsync(std::move(cheatName));
    co_await WhenAny(request);
    busy = false;
    // The outcome is collected after `busy` is off, so a failure that surfaces here does not leave
    // the board locked.
    co_return co_await request;
}

void YatzyStandardGameManager::RestoreRollButtons()
{
    // Called after waits during which the turn may have moved on, so it goes by the present state:
    // on the robot's turn or after a box was filled, the buttons are left alone.
    const YatzyPlayer& player = game.activePlayer();
    if (player.isRobotPlayer() || player.hasSubmited)
        return;
    uiController->btnRoll->SetInteractable(player.availableActions.canRoll);
    uiController->btnExtraRoll->SetInteractable(player.availableActions.canExtraRoll);
    OfferStandingChoice();
}

void YatzyStandardGameManager::TurnDie(int diceIndex, void (GameDie::*turn)())
{
    YatzyPlayer& player = game.activePlayer();
    // The order matters: Check rescores the open boxes from the turned die, and only then are the
    // hand and the combinations shown. An index outside the hand throws.
    std::invoke(turn, player.DiceGameHand.items.at(diceIndex));
    player.Check();
    mainPlayerUI->RevealHand();
    UpdateCombinations(false).Forget();
    uiController->EnableHintButton();
}

// Ending and leaving

Task<> YatzyStandardGameManager::FinishGame()
{
    // Closed before the waits below, since a finished game is not kept for resuming.
    lastGameState->Close();
    if (IsOnline())
        uiController->HideMultiplayerToast();

    // At once and as one change: a player who leaves the end screen, or the board before it opens, has all of it.
    const EndGame::GameEarnings earned =
        EndGame::GameEarnings::Keep(UI::EndGameScreen::IsWon(game), [this] { CompleteGame(); });
    co_await YatzyBoardGameManager::FinishGame();
    co_await LaunchEndOfGame(earned);
}

void YatzyStandardGameManager::CompleteGame()
{
    constexpr int unmeasuredDuration = 0;
    const bool won = MainPlayerWon(game);
    GameflowController::OnRoundCompleted(won, ModeName(), game.CurrentRoundIndex(), Score());
    GameflowController::OnGameCompleted(ModeName(), game.CurrentRoundIndex(), Score(), unmeasuredDuration, won);
    // A single Yatzy is not a multiple. A game with three offers 3 to the best value and adds 1 to
    // the number of such games.
    if (const int yatzys = game.mainPlayer().TotalYatzys(); yatzys > 1) {
        UpdateStatistic(YatzyUserStatisticType::MultiYatzyBest, yatzys);
        UpdateStatistic(YatzyUserStatisticType::MultiYatzyTotal, 1);
    }
}

Task<> YatzyStandardGameManager::LaunchEndOfGame(EndGame::GameEarnings earned)
{
    co_await WaitSeconds(endOfGameDelay);
    // The screen is not awaited, so the game's course ends as soon as it opens.
    endGameScreen->Show(game, std::move(earned), true).Forget();
}

void YatzyStandardGameManager::LaunchNewGame(bool abortPreviousGame)
{
    // The old game is stopped and reported before the new one is requested.
    if (abortPreviousGame)
        OnGameAborted();
    GameflowController::StartOrContinueGame(ContinuePolicy::FORCE_NEW_GAME, GameflowController::anyMode);
}

void YatzyStandardGameManager::RequestBackToHome()
{
    // An online game cannot be left and resumed: going home aborts it, while any other game is
    // paused and can be continued.
    if (IsOnline())
        OnGameAborted();
    else
        OnGamePaused();
    StateController::SetState<HomeState>().Forget();
}

void YatzyStandardGameManager::OnGamePaused()
{
    GameflowController::OnGamePaused(ModeName(), game.GetRoundCompletedCount(), Score());
    // Only a pause of the app waits for the disk; leaving for Home must not hold the frame.
    Debug::Log("Saving Game State");
    // A game in which nothing was done is not written.
    if (atLeastOneUserActionCompleted)
        lastGameState->WriteAsThePlayerLeaves();
}

void YatzyStandardGameManager::OnGameAborted()
{
    // Stops the turn and closes the save before the abort is reported.
    Abandon();
    GameflowController::OnGameAborted(ModeName(), game.GetRoundCompletedCount(), Score());
}

void YatzyStandardGameManager::Abandon()
{
    // The running step ends first, so it cannot go on to save into a state that is already closed.
    StopGame();
    lastGameState->Close();
}

// Saving

void YatzyStandardGameManager::OnApplicationPause(bool paused)
{
    if (paused)
        SaveGameState(true);
}

void YatzyStandardGameManager::OnDieTapped()
{
    if (!HumanMayAct())
        return;
    // Holding a die counts as an action although the step goes on, so a choice of dice alone is
    // enough for the game to be saved.
    atLeastOneUserActionCompleted = true;
    KeepGameAsItStands();
}

void YatzyStandardGameManager::SaveGameState(bool saveToFile)
{
    Debug::Log("Saving Game State");
    // Until the first action nothing is stored, so a resumed game that is merely looked at leaves
    // its save as it was.
    if (!atLeastOneUserActionCompleted)
        return;
    // Write takes no game: it puts the copy last remembered on disk. A pause in the middle of a
    // step therefore stores the last state that was kept on purpose, not a half-finished one.
    if (saveToFile)
        lastGameState->Write();
    else
        lastGameState->Remember(game);
}

void YatzyStandardGameManager::KeepGameAsItStands()
{
    // The copy has to be refreshed first, because the write works from it.
    SaveGameState(false);
    lastGameState->WriteInBackground();
}

} // namespace Yatzy

#include "moc_YatzyStandardGameManager.cpp"
