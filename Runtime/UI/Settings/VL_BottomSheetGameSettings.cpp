/*
 * Lays out the settings sheet in three categories once the base Prompt has taken the options.
 * Drawers are created in reading order, and the privacy button leads out of the sheet to a web
 * page.
 */
#include "Runtime/UI/Settings/VL_BottomSheetGameSettings.h"

#include "Platform/Device/UrlOpener.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/Consent/ConsentController.h"
#include "Runtime/UI/Components/Options/GameOptionDrawerButton.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserLocalization.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_BottomSheetGameSettings);

VL_BottomSheetGameOptions& VL_BottomSheetGameSettings::Prompt(const LocalizationKeyGroup& titleKey,
                                                              ScreenType screenType, Options options,
                                                              std::function<void(QString)> onGameOptionChanged)
{
    // Must come first: both arguments are moved away here, so the code below reads the members
    // gameOptions and appOptions instead of the parameter.
    VL_BottomSheetGameOptions::Prompt(titleKey, screenType, std::move(options), std::move(onGameOptionChanged));

    CreateOptionCategory("GM_GameOptionCategory_GameOptions_Title");
    CreateOptions(gameOptions);

    CreateOptionCategory("GM_GameOptionCategory_GeneralSettings_Title");
    CreateOptionToggle(notificationsOption);
    CreateOptions(appOptions);
    CreateOptionList(UserData::userLocalization());

    CreateOptionCategory("GM_GameOptionCategory_OtherSettings_Title");
    // The option only gives the button something to be bound to; what a press does is the action
    // set here.
    CreateOptionButton(privacyOption).SetButtonAction([this] { OnPrivacyOptionClicked(); });

    // Comes after the last drawer, so that every title created above exists by then.
    UniformizeTitles();
    return *this;
}

void VL_BottomSheetGameSettings::OnPrivacyOptionClicked()
{
    Hide();
    UrlOpener::Open(ConsentController::GetLegalNotice(LegalNoticeIdentifier::PRIVACY_POLICY));
}

} // namespace Vorlane::UI

#include "moc_VL_BottomSheetGameSettings.cpp"
