/*
 * Turns a tap on either button into one answer, true for continuing and false for a new game, and
 * hands it with the mode to the callback given to `Open`. `Open` stores the mode and the callback
 * before it shows the popup, because the click handler reads both. Once the popup is shown its
 * panel's layouts go off, so a later change of content needs
 * `EnableAutoLayoutUntilEndOfFrameIfShown` to be placed.
 */
#include "Runtime/UI/ModalWindows/VL_GamePromptPopup.h"

#include "Runtime/Home/HomeController.h"
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"

namespace Vorlane::UI {

void VL_GamePromptPopup::OnCreated()
{
    btnContinue->Clicked.Subscribe(this, [this] { OnUserClicked(true); });
    btnNewGame->Clicked.Subscribe(this, [this] { OnUserClicked(false); });
    // The popup has a single slot for this action, so assigning another one later would leave the
    // panel's layouts on.
    popup->OnShownAction = [this] { DisableAutoLayout(); };
}

void VL_GamePromptPopup::Open(const GameModeConfig& gameMode, Callback callback, bool canContinue)
{
    associatedGameMode = gameMode;
    startOrContinueGameCallback = std::move(callback);
    btnContinue->SetActive(canContinue);
    popup->Show();
}

const Home::HomeGameButtonConfig* VL_GamePromptPopup::DesignOf(const GameModeConfig& gameMode)
{
    const auto* design = Home::HomeController::GetMainButtonDesign(gameMode.Name);
    if (!design)
        Debug::LogError("The game mode " + gameMode.Name + " has no design");
    return design;
}

void VL_GamePromptPopup::OnUserClicked(bool shouldContinue)
{
    if (popup->IsHiding() || popup->IsHidden())
        return;
    if (startOrContinueGameCallback)
        startOrContinueGameCallback(associatedGameMode, shouldContinue);
    popup->Hide();
}

void VL_GamePromptPopup::DisableAutoLayout()
{
    VL_AutoLayoutComponentHandler::AddAutoLayoutController(popup->panel)->DisableLayoutControllersAtEndOfFrame();
}

void VL_GamePromptPopup::EnableAutoLayoutUntilEndOfFrameIfShown()
{
    // A popup that is not shown gets the layouts of its content and buttons switched on by its own
    // `OnBeforeShow`.
    if (!popup->Shown())
        return;
    const std::initializer_list<Node*> laidOutParts{popup->buttonsParent.get(), popup->vGroup.get(),
                                                    popup->panel.get()};
    for (Node* laidOut : laidOutParts) {
        if (laidOut)
            VL_AutoLayoutComponentHandler::AddAutoLayoutController(laidOut)->EnableLayoutControllersUntilEndOfFrame();
    }
}

} // namespace Vorlane::UI

#include "moc_VL_GamePromptPopup.cpp"
