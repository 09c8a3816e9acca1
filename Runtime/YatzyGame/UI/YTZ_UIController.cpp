/*
 * Turns the manager's calls into button states and hints, and clicks into calls on the manager.
 * OnAfterTurnToPlayer sets the buttons from the actions open to the player, and later calls switch
 * on submit, hint or undo. Clicks on roll, extra roll, submit and undo first ask AcceptsActions,
 * then switch off their button and go on to the manager; OnUpdate drives the input shield from the
 * same answer. SetGameManager must come before the first turn and before skip, restart or end
 * game, which use the manager without asking.
 */
#include "Runtime/YatzyGame/UI/YTZ_UIController.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/ModalWindows/VL_ReplayGamePromptPopup.h"
#include "Runtime/YatzyGame/UI/Hint/YTZ_PopupHintCompleted.h"
#include "Runtime/YatzyGame/UI/Hint/YatzyHintController.h"
#include "Runtime/YatzyGame/UI/MainButtonsAnimator.h"
#include "Runtime/YatzyGame/UI/PlayerAppearance.h"
#include "Runtime/YatzyGame/YatzyGameManagerBase.h"

namespace Yatzy::UI {
namespace {

constexpr double hintSeconds = 3;
constexpr double hintFadeSeconds = 0.5;

// Takes a null for a button that the board leaves out, and then does nothing.
void SetInteractable(Button* optionalButton, bool interactable)
{
    if (optionalButton)
        optionalButton->SetInteractable(interactable);
}

LocalizationKeyGroup GenericHint(const YatzyEndAction& action)
{
    const auto* submit = std::get_if<YatzyEndActionSubmitCategory>(&action);
    // Whatever is not a submit counts as keeping dice.
    if (!submit)
        return GM_Localization_Key::GM_AIAction_Keep_Generic;
    // The key is the fixed prefix followed by the category's short code; the text found under it
    // is passed on as the argument of the assign hint.
    const QString titleKey = QString("GM_CombinationTitle_") + ShortCodeOf(CategoryTypeAt(submit->categoryIndex));
    return {GM_Localization_Key::GM_AIAction_AssignTo_Generic, {LocalizationController::GetString(titleKey)}};
}

} // namespace

void YTZ_UIController::OnCreated()
{
    using Handler = void (YTZ_UIController::*)();
    const std::initializer_list<std::pair<Button*, Handler>> handlers{
        {btnRoll, &YTZ_UIController::OnRollClicked},      {btnExtraRoll, &YTZ_UIController::OnExtraRollClicked},
        {btnSubmit, &YTZ_UIController::OnSubmitClicked},  {btnHint, &YTZ_UIController::OnHintClicked},
        {btnUndo, &YTZ_UIController::OnUndoClicked},      {btnUndoLarge, &YTZ_UIController::OnUndoClicked},
        {btnSkip, &YTZ_UIController::OnSkipUndoClick},    {btnReplay, &YTZ_UIController::OnRestartClicked},
        {btnEndGame, &YTZ_UIController::OnEndGameClicked}};
    for (const auto& [button, handler] : handlers) {
        // Optional buttons may be null and are left unconnected.
        if (button)
            button->Clicked.Subscribe(this, handler);
    }
    // This handler is static, so it does not fit the table of member functions above.
    if (btnCustomization)
        btnCustomization->Clicked.Subscribe(this, &OnCustomizationStoreClicked);
}

// The shield is worked out anew at each update, so nobody has to report a change. It lies over the
// board while no robot is on turn and no action is accepted, which includes the time before a
// manager is set.
void YTZ_UIController::OnUpdate()
{
    // Nothing of the robot's can be tapped anyway, and meanwhile the rows may still explain themselves.
    inputShield->SetActive(!robotOnTurn && !AcceptsActions());
}

bool YTZ_UIController::AcceptsActions() const
{
    // A missing manager counts as not accepting.
    return yatzyGameManager && yatzyGameManager->AcceptsActions();
}

void YTZ_UIController::SetGameManager(YatzyGameManagerBase* gameManager)
{
    yatzyGameManager = gameManager;
}

void YTZ_UIController::OnAfterTurnToPlayer(const YatzyPlayer& playerTurnedTo)
{
    robotOnTurn = playerTurnedTo.isRobotPlayer();
    const YatzyAvailableActionsParser& actions = playerTurnedTo.availableActions;

    if (playerTurnedTo.isMainPlayer())
        HideHint();
    // Visible and usable are separate: a robot with an extra roll open shows the button, but it
    // cannot be tapped.
    btnExtraRoll->SetInteractable(!robotOnTurn && actions.canExtraRoll);
    btnExtraRoll->SetActive(actions.canExtraRoll);
    if (yatzyGameManager->UndoEnabled())
        HideUIForUndo();
    DisableHintButton();
    AnimateRollButton(false);
    btnRoll->SetInteractable(!robotOnTurn && actions.canRoll);
    // Submit stays off until a tile is chosen and UpdateUIForSubmit switches it on.
    btnSubmit->SetInteractable(false);
    // A robot's turn keeps the look from before the first roll, even after the robot has rolled.
    mainButtonsAnimator->SetBeforeFirstRoll(playerTurnedTo.BeforeFirstRoll() || robotOnTurn);
}

void YTZ_UIController::OnUserActionCompleted(const YatzyPlayer&)
{
    AnimateRollButton(false);
}

void YTZ_UIController::OnGameFinished()
{
    // Replay and end game are not in the list, so the player can still start again or leave. The
    // helper is used because hint and undo may be missing.
    for (Button* button : {btnRoll, btnExtraRoll, btnSubmit, btnHint, btnUndo, btnUndoLarge})
        SetInteractable(button, false);
}

void YTZ_UIController::EnableHintButton()
{
    SetInteractable(btnHint, true);
}

void YTZ_UIController::DisableHintButton()
{
    SetInteractable(btnHint, false);
}

void YTZ_UIController::EnableUndoButton()
{
    SetInteractable(btnUndo, true);
}

void YTZ_UIController::DisableUndoButton()
{
    SetInteractable(btnUndo, false);
}

void YTZ_UIController::AnimateRollButton(bool animate)
{
    animRollHint->SetActive(animate);
}

void YTZ_UIController::AnimateAssignButton(bool animate)
{
    animAssignHint->SetActive(animate);
}

void YTZ_UIController::HintRollbutton()
{
    AnimateRollButton(true);
}

void YTZ_UIController::UpdateUIForSubmit(const YatzyPlayer& associatedPlayer, bool showBorderHint)
{
    // A tile chosen for a robot must not let the player submit it, though the border hint still
    // follows the flag.
    btnSubmit->SetInteractable(!associatedPlayer.isRobotPlayer());
    AnimateAssignButton(showBorderHint);
}

void YTZ_UIController::UpdateUIForUndo()
{
    // The last undo click switched this button off, so each new offer has to switch it on again.
    btnUndoLarge->SetInteractable(true);
    btnUndoLarge->SetActive(true);
    btnSkip->SetActive(true);
}

void YTZ_UIController::HideUIForUndo()
{
    btnUndoLarge->SetActive(false);
    btnSkip->SetActive(false);
}

void YTZ_UIController::OnHint(const YatzyEndAction& yatzyEndAction)
{
    const LocalizationKeyGroup& description = DescriptionOf(yatzyEndAction);
    // The action's own description is preferred; if the lookup gives no text, the generic keep or
    // assign hint takes its place.
    const bool hasOwnText = !LocalizationController::GetString(description).isEmpty();
    ShowHint(hasOwnText ? description : GenericHint(yatzyEndAction));
}

void YTZ_UIController::OnHintFirstRoll()
{
    ShowHint(GM_Localization_Key::GM_AIAction_Tutorial_Hint_First_Roll);
    AnimateRollButton(true);
}

void YTZ_UIController::ShowMultiplayerPlayerPlayingToast()
{
    ShowHint(VL_Localization_Key::VL_OnlineMultiplayer_PlayerPlaying);
}

void YTZ_UIController::ShowMultiplayerOpponentPlayingToast()
{
    ShowHint({VL_Localization_Key::VL_OnlineMultiplayer_OpponentPlaying, {OnlineOpponentName()}});
}

void YTZ_UIController::HideMultiplayerToast()
{
    HideHint();
    AnimateRollButton(false);
}

void YTZ_UIController::ShowHint(const LocalizationKeyGroup& text)
{
    hintController->ShowHintDescription(hintSeconds);
    hintController->SetHint(text);
}

void YTZ_UIController::HideHint()
{
    hintController->HideHintDescription(hintFadeSeconds);
}

Task<> YTZ_UIController::ShowTutorialCompletedPopup()
{
    // Turns the popup's callback into something a caller can await. The callback holds its own
    // copy of the promise and completes it on closing, which resumes this method.
    const Promise<> closed;
    Instantiate<YTZ_PopupHintCompleted>(tutoCompletedTemplate.data(), tutoPopupParent)->Show([closed] {
        closed.SetResult();
    });
    co_await closed.GetTask();
}

void YTZ_UIController::OnRollClicked()
{
    // A click that arrives after the step's action was taken is dropped here, before it is counted
    // or changes a button.
    if (!AcceptsActions())
        return;
    AnalyticsController::SendGameEvent(GM_Analytics_Event::Click_roll);
    // Both buttons go off before the manager is called. If the manager refuses at once and
    // switches them on again, nothing after the call undoes that.
    btnRoll->SetInteractable(false);
    btnSubmit->SetInteractable(false);
    AnimateRollButton(false);
    AnimateAssignButton(false);
    yatzyGameManager->OnRollClick();
    HideHint();
}

void YTZ_UIController::OnSubmitClicked()
{
    if (!AcceptsActions())
        return;
    AnalyticsController::SendGameEvent(GM_Analytics_Event::Click_assign);
    // Switched off before the call for the same reason as in OnRollClicked.
    btnSubmit->SetInteractable(false);
    yatzyGameManager->OnSubmitClick();
    HideHint();
    AnimateAssignButton(false);
}

void YTZ_UIController::OnUndoClicked()
{
    if (!AcceptsActions())
        return;
    // Both undo buttons lead here, so both are switched off whichever was tapped.
    btnUndoLarge->SetInteractable(false);
    DisableUndoButton();
    yatzyGameManager->OnUndoClicked();
}

void YTZ_UIController::OnSkipUndoClick()
{
    // Declining the undo is passed on even while the board accepts no actions.
    yatzyGameManager->OnSkipUndoClick();
}

void YTZ_UIController::OnExtraRollClicked()
{
    if (!AcceptsActions())
        return;
    btnExtraRoll->SetInteractable(false);
    yatzyGameManager->OnExtraRollClicked();
}

void YTZ_UIController::OnHintClicked()
{
    // The hint button is not switched off here; that is left to DisableHintButton.
    if (AcceptsActions())
        yatzyGameManager->OnHintClicked();
}

void YTZ_UIController::OnRestartClicked()
{
    // Without a popup the click does nothing. With one, the new game starts only from the callback
    // given to the prompt.
    if (restartPopup)
        restartPopup->Prompt([this] { yatzyGameManager->LaunchNewGame(true); });
}

void YTZ_UIController::OnEndGameClicked()
{
    yatzyGameManager->OnEndGameClicked();
}

void YTZ_UIController::OnCustomizationStoreClicked()
{
    Vorlane::UI::ModalManager::RequestCustomizationPrompt();
}

TEMPLATE_TYPE(YTZ_UIController);

} // namespace Yatzy::UI

#include "moc_YTZ_UIController.cpp"
