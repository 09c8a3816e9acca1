#pragma once

#include "Runtime/UI/ModalWindows/VL_ModalWindowPopup.h"

namespace Vorlane {

/// The notice that tells a Californian player how to opt out. Showing it records their consent.
class CCPAPopup : public Behaviour {
    Q_OBJECT

public:
    void Prompt();

    TEMPLATE_REF(Vorlane::UI::VL_ModalWindowPopup, popup)
    TEMPLATE_REF(Platform::Label, content)
    TEMPLATE_REF(Platform::Button, btnContinue)
    TEMPLATE_REF(Platform::Button, withdrawConsentButton)
    TEMPLATE_VALUE(QColor, linkColor)

private:
    void Withdraw();
};

} // namespace Vorlane
