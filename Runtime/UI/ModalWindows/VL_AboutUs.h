#pragma once

#include "Runtime/UI/ModalWindows/VL_ModalWindowPopup.h"

namespace Vorlane {
enum class ConfirmationOption;
}

namespace Vorlane::UI {

/// The legal links, the way to withdraw consent and the way to have one's data deleted.
class VL_AboutUs : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::UI::VL_ModalWindowPopup, popup)
    TEMPLATE_REF(Vorlane::LocalizedText, txt)
    TEMPLATE_REF(Platform::Button, withdrawConsentButton)
    TEMPLATE_REF(Platform::Button, dataDeletionRequestButton)
    /// Optional. Hidden, since this platform has no tracking prompt for it to lead to.
    TEMPLATE_REF(Platform::Button, idfaTriggerButton)

    void Prompt();
    /// Asks first.
    void WithdrawConsent();
    static void OnWithdrawConsentConfirmationClosed(ConfirmationOption result);
    static void TriggerDataDeletionRequest();
    void TriggerIDFA() { popup->OnCloseClicked(); }
};

} // namespace Vorlane::UI
