/*
 * Fills the popup with the legal links and connects its buttons before showing it. Withdrawing
 * consent takes two steps: the click hides this popup and opens a confirmation, and only a Yes
 * there withdraws the consent and moves the app to GDPRState. The data deletion request goes out
 * by mail instead. Prompt subscribes to the buttons on each call, so it belongs once to each
 * instance, which fits ModalManager making a new one per request.
 */
#include "Runtime/UI/ModalWindows/VL_AboutUs.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Consent/ConsentController.h"
#include "Runtime/Consent/GeoLocationController.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Misc/Utilities/SendMailCrossPlatform.h"
#include "Runtime/RemoteConfig/RCVorlaneInternal.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/State/GDPRState.h"
#include "Runtime/State/StateController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/VL_ConfirmationPopup.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_AboutUs);

using Key = VL_Localization_Key;

void VL_AboutUs::Prompt()
{
    // The arguments fill the placeholders of the body by position, so their order has to match the
    // localized texts.
    txt->Set(Key::VL_AboutUs_Body, {RemoteConfigController::GetRCValueStr(RCVorlaneInternal::RCVL_KTR_URL),
                                    ConsentController::GetLegalNotice(LegalNoticeIdentifier::COOKIE_POLICY),
                                    ConsentController::GetLegalNotice(LegalNoticeIdentifier::TERMS_CONDITIONS)});

    // The location has to be known before the region is asked for. Until then the player counts as
    // not Californian and sees the GDPR wording.
    const bool isCalifornian = GeoLocationController::IsLocated() && GeoLocationController::IsCalifornian();
    withdrawConsentButton->GetComponentInChildren<LocalizedText>()->Set(
        isCalifornian ? Key::VL_Consent_CCPA_Withdraw_Consent : Key::VL_Consent_GDPR_Withdraw_Consent);
    withdrawConsentButton->Clicked.Subscribe(this, &VL_AboutUs::WithdrawConsent);
    dataDeletionRequestButton->Clicked.Subscribe(this, &TriggerDataDeletionRequest);
    if (idfaTriggerButton)
        idfaTriggerButton->SetActive(false);
    popup->Show();
}

void VL_AboutUs::WithdrawConsent()
{
    // A second click while the popup is on its way out would otherwise open a second confirmation.
    if (popup->IsHiding())
        return;
    popup->Hide();
    // Hide is not awaited, so the confirmation can open while this popup is still leaving. Its
    // callback is static and thus does not depend on this popup being alive when the answer comes.
    ModalManager::RequestConfirmationPrompt(Key::VL_Consent_Revoke_Confirmation_Title,
                                            Key::VL_Consent_Revoke_Confirmation_Content,
                                            ConfirmationOption::Yes | ConfirmationOption::No, "CONSENT_WITHDRAW")
        .SetHighlightedOption(ConfirmationOption::No)
        .SetHighlightWithPlainButton()
        .SetCallback(&OnWithdrawConsentConfirmationClosed)
        .SetSize(PopupSize::MEDIUM)
        .Show();
}

void VL_AboutUs::OnWithdrawConsentConfirmationClosed(ConfirmationOption result)
{
    // An answer other than Yes leaves the consent as it was.
    if (result != ConfirmationOption::Yes)
        return;
    // Consent is withdrawn before the state change is requested, so GDPRState is entered with the
    // withdrawal already made.
    ConsentController::WithdrawConsent();
    StateController::SetState<GDPRState>().Forget();
}

void VL_AboutUs::TriggerDataDeletionRequest()
{
    SendMailCrossPlatform::SendDataDeletionRequestEmail(
        RemoteConfigController::GetRCValueStr(RCVorlaneInternal::RCVL_CONTACT_EMAIL));
}

} // namespace Vorlane::UI

#include "moc_VL_AboutUs.cpp"
