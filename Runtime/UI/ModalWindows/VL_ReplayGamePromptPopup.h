#pragma once

#include "Runtime/UI/ModalWindows/VL_ModalWindowPopup.h"

namespace Vorlane::UI {

/// Asks before the running game is given up for a new one. It can be shown again and again.
class VL_ReplayGamePromptPopup : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::UI::VL_ModalWindowPopup, popup)
    TEMPLATE_REF(Platform::Button, btnRestart)
    TEMPLATE_REF(Platform::Button, btnKeepPlaying)

    /// The action runs after the hide, and only when the player has confirmed.
    void Prompt(std::function<void()> onRestart);
    void OnClickNewGame();

protected:
    void OnCreated() override;

private:
    std::function<void()> OnRestartGameClickedAction;
};

} // namespace Vorlane::UI
