#pragma once

#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"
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

    /// Frozen once the text has been laid out.
    Ref<VL_AutoLayoutComponentHandler> contentAutoLayoutController;

private:
    void Withdraw();
};

} // namespace Vorlane
