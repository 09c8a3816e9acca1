/*
 * Asks for confirmation and holds the restart back until the popup is gone. `Prompt` keeps the
 * action, and a tap on restart passes it to the popup, which runs it from its `OnHidden`.
 */
#include "Runtime/UI/ModalWindows/VL_ReplayGamePromptPopup.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_ReplayGamePromptPopup);

void VL_ReplayGamePromptPopup::OnCreated()
{
    btnRestart->Clicked.Subscribe(this, &VL_ReplayGamePromptPopup::OnClickNewGame);
    btnKeepPlaying->Clicked.Subscribe(popup.get(), &DialogWindowBase::OnCloseClicked);
}

void VL_ReplayGamePromptPopup::Prompt(std::function<void()> onRestart)
{
    OnRestartGameClickedAction = std::move(onRestart);
    popup->Show();
}

void VL_ReplayGamePromptPopup::OnClickNewGame()
{
    if (popup->IsHiding())
        return;
    // This has to be set before `Hide`, as the popup takes its action when it is hidden.
    popup->OnHiddenAction = OnRestartGameClickedAction;
    popup->Hide();
}

} // namespace Vorlane::UI

#include "moc_VL_ReplayGamePromptPopup.cpp"
