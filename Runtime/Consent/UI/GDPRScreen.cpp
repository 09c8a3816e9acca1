/*
 * Fills the consent sheet with text and connects its button to `ConsentController::GiveConsent`.
 * The layout handler is added on creation, and the text is set on start and again whenever the
 * active localization changes.
 */
#include "Runtime/Consent/UI/GDPRScreen.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Consent/ConsentController.h"
#include "Runtime/Consent/GeoLocationController.h"
#include "Runtime/Consent/UI/ConsentTexts.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"

namespace Vorlane {

TEMPLATE_TYPE(GDPRScreen);

void GDPRScreen::OnCreated()
{
    constexpr double settleSeconds = 0.2;
    contentAutoLayoutController =
        VL_AutoLayoutComponentHandler::AddAutoLayoutControllerWithInit(content, {.includeChildren = true});
    // Layout stays active for 0.2 seconds after the sheet is shown, and is then switched off.
    bottomSheet->OnShownAction = [layouts = contentAutoLayoutController] {
        if (layouts)
            layouts->DisableLayoutControllersAfter(settleSeconds);
    };
}

void GDPRScreen::OnStart()
{
    giveConsentButton->Clicked.Subscribe(this, ConsentController::GiveConsent);
    // On a first start the player's language may arrive after the scene.
    LocalizationController::OnActiveLocalizationChanged.Subscribe(this, &GDPRScreen::UpdateText);
    // The event reports later changes only, so the first text has to be set here.
    UpdateText();
}

void GDPRScreen::UpdateText()
{
    using namespace ConsentTexts;
    // Empty for a player who is not located, as `IsCalifornian` is false then.
    const QString regional = GeoLocationController::IsCalifornian() ? Californian() : QString();
    gdprContent->SetText(Header() + "\n\n" + Intro(linkColor) + regional + Closing(linkColor));
}

} // namespace Vorlane

#include "moc_GDPRScreen.cpp"
