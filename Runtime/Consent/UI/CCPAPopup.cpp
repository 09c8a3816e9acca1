/*
 * Shows the Californian notice and handles its two buttons. `Prompt` fills the popup, registers
 * the player, records consent locally and then shows it; continuing merely hides the popup, while
 * withdrawing reverses the recorded consent.
 */
#include "Runtime/Consent/UI/CCPAPopup.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Consent/ConsentController.h"
#include "Runtime/Consent/UI/ConsentTexts.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"
#include "Runtime/State/GDPRState.h"
#include "Runtime/State/StateController.h"

namespace Vorlane {

TEMPLATE_TYPE(CCPAPopup);

void CCPAPopup::Prompt()
{
    popup->SetTitle(VL_Localization_Key::VL_Consent_Notice);
    btnContinue->Clicked.Subscribe(this, [this] { popup->Hide(); });
    withdrawConsentButton->Clicked.Subscribe(this, &CCPAPopup::Withdraw);
    content->SetText(ConsentTexts::Intro(linkColor) + ConsentTexts::Californian());

    ConsentController::RegisterUser();
    ConsentController::RegisterLocalLegalNotices();

    contentAutoLayoutController = VL_AutoLayoutComponentHandler::AddAutoLayoutController(content);
    // The action has to be set before `Show`. It holds its own reference to the layout handler and
    // tests it before use.
    popup->OnShownAction = [layouts = contentAutoLayoutController] {
        if (layouts)
            layouts->DisableLayoutControllersAtEndOfFrame();
    };
    popup->Show();
}

void CCPAPopup::Withdraw()
{
    popup->Hide();
    // Precedes the change of state, so that `GDPRState` is entered with the consent already
    // withdrawn.
    ConsentController::WithdrawConsent();
    StateController::SetState<GDPRState>().Forget();
}

} // namespace Vorlane

#include "moc_CCPAPopup.cpp"
