/*
 * Joins the turn loop of the base manager to the widgets of the board. The loop has
 * OnAfterTurnToPlayer draw the turn, waits until RollDice or SubmitCategory sets lastActionMade,
 * and then has OnUserActionCompleted show the outcome. A roll changes the game only after the loop
 * has seen the action, whereas SubmitCategory changes it at once and sets lastActionMade last. The
 * tile chosen on the sheet is remembered by combinationManager, and hints come from aiNodeManager.
 */
#include "Runtime/YatzyGame/YatzyBoardGameManager.h"

#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Audio/SFXController.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/YatzyGame/UI/Animations/YTZ_YatzyAnimation.h"
#include "Runtime/YatzyGame/UI/Combinations/YatzyCombinationsManager.h"
#include "Runtime/YatzyGame/UI/EndGameScreen/EndGameScreen.h"
#include "Runtime/YatzyGame/UI/PlayerAppearance.h"
#include "Runtime/YatzyGame/UI/YTZ_PlayersPoints.h"
#include "Runtime/YatzyGame/UI/YTZ_RollsLeft.h"
#include "Runtime/YatzyGame/UI/YTZ_UIController.h"
#include "Runtime/YatzyGame/UI/YatzyPlayerGO.h"

namespace Yatzy {
namespace {

constexpr double boardFadeDelay = 0.2;
constexpr double boardFadeSeconds = 0.5;

} // namespace

YatzyBoardGameManager::YatzyBoardGameManager(const QString& hintKeyPrefix) : aiNodeManager(game, hintKeyPrefix)
{
    aiNodeManager.Decided.Subscribe(this, &YatzyBoardGameManager::ShowRobotReasoning);
}

void YatzyBoardGameManager::OnCreated()
{
    for (Node* canvas : gameCanvases)
        canvas->setOpacity(0);
}

void YatzyBoardGameManager::OnStart()
{
    uiController->SetGameManager(this);
}

void YatzyBoardGameManager::SetUpBoard(GameplayType type)
{
    // The type is set first because the new game takes it over from its manager, and the number of
    // grids follows from it. The old tiles are reset before CreateGame, which builds the new ones
    // through OnGameCreated.
    SetGameplayType(type);
    combinationManager->Reset();
    CreateGame();
    playersPoints->Reset(gameplayType());
}

void YatzyBoardGameManager::OnGameCreated()
{
    combinationManager->CreateCombinationObjects(
        game, [this](const YatzyPlayer& player, int) { OnCombinationClicked(player); });
    for (Node* canvas : gameCanvases)
        Tween::Alpha(canvas, 1, boardFadeSeconds).Delay(boardFadeDelay);
}

void YatzyBoardGameManager::OnPlayerAdded(YatzyPlayer& player)
{
    mainPlayerUI->SetupPlayer(player);
}

Task<> YatzyBoardGameManager::OnBeforeStartGame()
{
    Debug::Log("OnBeforeStartGame");
    uiController->DisableHintButton();
    uiController->DisableUndoButton();
    co_return;
}

Task<> YatzyBoardGameManager::OnAfterStartGame()
{
    Debug::Log("OnAfterStartGame");
    co_return;
}

Task<> YatzyBoardGameManager::OnAfterTurnToPlayer(YatzyPlayer* playerTurnedTo)
{
    mainPlayerUI->OnTakeTurn(*playerTurnedTo);
    UpdateCombinations(false).Forget();
    UpdateAllPlayersTotalPoints();
    uiController->OnAfterTurnToPlayer(*playerTurnedTo);
    OfferStandingChoice();
    rollsLeftGO->UpdateRollsLeft(*playerTurnedTo);
    // The same player comes through here again after each roll, as the move stays with them until
    // a box is filled; only the start of a turn has no hand to show.
    if (playerTurnedTo->BeforeFirstRoll())
        mainPlayerUI->HideHand();
    else
        mainPlayerUI->RevealHand();
    co_await EndOfFrame();
}

Task<> YatzyBoardGameManager::OnUserActionCompleted(YatzyPlayer* playerTurnedTo)
{
    const YatzyPlayer& player = *playerTurnedTo;
    co_await NextFrame();
    uiController->DisableHintButton();
    // A roll by anyone ends the chance to undo, so a human's filling can be taken back only until
    // the next roll.
    if (UserRolled()) {
        uiController->DisableUndoButton();
        co_await mainPlayerUI->RevealHand(true);
    }
    co_await NextFrame();

    rollsLeftGO->UpdateRollsLeft(player);
    playersPoints->UpdatePlayerTotalPoints(player, player);
    // Awaited, so the move does not go on until the celebration is over.
    if (UserRolled() && player.HasYatzy())
        co_await ShowYatzyAnimation(&player);
    if (UserSubmited() && !player.isRobotPlayer())
        uiController->EnableUndoButton();
    UpdateCombinations(UserRolled()).Forget();
    uiController->OnUserActionCompleted(player);
}

Task<> YatzyBoardGameManager::FinishGame()
{
    UpdateAllPlayersTotalPoints();
    uiController->OnGameFinished();
    co_return;
}

Task<> YatzyBoardGameManager::ShowYatzyAnimation(const YatzyPlayer* player)
{
    // The callback keeps its own copy of the promise, because this function returns its task while
    // the animation is still running.
    const Promise<> celebrated;
    yatzyAnimation->Prompt(UI::PlayerColor(player->isMainPlayer()), [celebrated] { celebrated.SetResult(); });
    return celebrated.GetTask();
}

bool YatzyBoardGameManager::HumanMayAct() const
{
    return AcceptsActions() && !game.activePlayer().isRobotPlayer();
}

void YatzyBoardGameManager::OnRollClick()
{
    // Extra rolls are not taken here: canRoll is set only while standard rolls are left.
    if (HumanMayAct() && game.activePlayer().availableActions.canRoll)
        RollDice();
}

void YatzyBoardGameManager::RollDice()
{
    Audio::SFXController::instance()->PlayDiceRollSFX();
    // Only records the choice. The dice change in YatzyGameData::UserActionCompleted, once the
    // waiting TurnToPlayer sees this value.
    lastActionMade = YatzyActionType::Roll;
}

void YatzyBoardGameManager::OnCombinationClicked(const YatzyPlayer& associatedPlayer)
{
    uiController->UpdateUIForSubmit(associatedPlayer, false);
    UpdateCombinations(false).Forget();
}

bool YatzyBoardGameManager::ChoiceCanBeAssigned() const
{
    // The last click can outlive its turn, so it is checked against the present state. Comparing
    // addresses works because players stay in place in their deque. If box 8 was clicked and has
    // since been filled, it is no longer among the open indexes and the answer is false.
    const YatzyPlayer& player = game.activePlayer();
    const int chosen = combinationManager->lastCategoryIndexClicked;
    return combinationManager->lastPlayerClicked == &player && !player.isRobotPlayer() &&
           player.availableActions.canSubmit && std::ranges::count(player.OpenCategoryIndexes(), chosen) > 0;
}

void YatzyBoardGameManager::OfferStandingChoice()
{
    if (ChoiceCanBeAssigned())
        uiController->UpdateUIForSubmit(game.activePlayer(), false);
}

void YatzyBoardGameManager::OnSubmitClick()
{
    if (HumanMayAct() && ChoiceCanBeAssigned()) {
        Audio::SFXController::instance()->PlayButtonClickSFX();
        SubmitCategory(combinationManager->lastCategoryIndexClicked).Forget();
    }
}

Task<> YatzyBoardGameManager::SubmitCategory(int associatedRuleIndex)
{
    // Stays set until TurnToPlayer clears it for the next turn.
    busy = true;
    // The score is entered before the dice fly, and OnGameChanged follows at once; TurnToPlayer
    // therefore does not report a filled box a second time. The active player is still the one who
    // filled the box during the whole animation.
    game.SubmitCategory(associatedRuleIndex);
    OnGameChanged();
    co_await mainPlayerUI->SubmitHand(
        combinationManager->GetScoreTile(associatedRuleIndex, game.gamePlayType, game.activePlayer()));
    co_await UpdateCombinations(false);
    UpdateAllPlayersTotalPoints();
    // Must stay last: this wakes TurnToPlayer, which hands on the move, and the animation and
    // totals above belong to the player who is still active.
    lastActionMade = YatzyActionType::SubmitToCategory;
}

void YatzyBoardGameManager::ShowHint()
{
    const std::optional<YatzyEndAction> hint = aiNodeManager.Hint(GetAILevel(true));
    if (!hint)
        return;

    uiController->OnHint(*hint);
    if (const auto* submit = std::get_if<YatzyEndActionSubmitCategory>(&*hint)) {
        combinationManager->HintSubmitCategoryIndex(game.activePlayer(), submit->categoryIndex);
        return;
    }
    // A hint is either a box to fill or dice to keep. std::get would throw if a further kind of
    // action were added without a branch of its own.
    HintKeepDicesAndRoll(std::get<YatzyEndActionKeepDicesAndRoll>(*hint).diceIndexes);
}

void YatzyBoardGameManager::HintKeepDicesAndRoll(const DiceIndexes& dice)
{
    mainPlayerUI->HintDices(dice);
    if (dice.empty())
        uiController->HintRollbutton();
}

Task<> YatzyBoardGameManager::UpdateCombinations(bool userRolled)
{
    // Once the player has rolled, every refresh weighs the strongest move again, whether or not a label shows it:
    // the reasoning is kept and logged for whoever reads the log. A turn that has been filled has no move left.
    const YatzyPlayer& player = game.activePlayer();
    if (player.CanTakeTurn() && !player.BeforeFirstRoll())
        aiNodeManager.Hint(GetAILevel(true));
    // This is not a coroutine, so the hint above is worked out before the call returns, even where
    // the caller forgets the task.
    return combinationManager->UpdateCombinations(player, userRolled);
}

void YatzyBoardGameManager::UpdateAllPlayersTotalPoints()
{
    playersPoints->UpdateAllPlayerTotalPoints(game);
}

void YatzyBoardGameManager::ShowRobotReasoning()
{
    if (txtNextMove)
        txtNextMove->SetText(aiNodeManager.strNextMove());
    if (txtWhy)
        txtWhy->SetText(aiNodeManager.stepsLog());
}

} // namespace Yatzy

#include "moc_YatzyBoardGameManager.cpp"
