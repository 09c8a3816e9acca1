#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Vorlane::UI {
class VL_ModalWindowPopup;
}

namespace Yatzy::UI {

/// The popup that ends the guided first game.
class YTZ_PopupHintCompleted : public Behaviour {
    Q_OBJECT

public:
    /// `onClosed` runs once, however the popup is closed.
    void Show(std::function<void()> onClosed);
    void OnOkClicked();

private:
    TEMPLATE_REF(Vorlane::UI::VL_ModalWindowPopup, popup)
    TEMPLATE_REF(Button, btnOk)

    void OnClosed();

    std::function<void()> OnPopupClosed;
};

} // namespace Yatzy::UI
