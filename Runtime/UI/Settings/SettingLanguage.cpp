/*
 * Offers the available languages in a dropdown and stores the selected code on saving, if it was
 * changed. The stored code is both the first selection and the value a change is measured against,
 * so going back to it clears the modified state.
 */
#include "Runtime/UI/Settings/SettingLanguage.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserLocalization.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(SettingLanguage);

QString SettingLanguage::currentLanguageIsoCode()
{
    return UserData::userLocalization().selectedLanguageIsoCode();
}

void SettingLanguage::Init()
{
    QStringList codes = LocalizationController::AvailableLanguages();
    codes.sort();
    LocalizationController::SetAvailableLanguages(codes);
    ddLanguages->SetOptions(codes);
    // The index must come from the sorted list, which is the one the dropdown has. Setting it
    // without a notification keeps `OnValueChanged` from running.
    ddLanguages->SetValueWithoutNotify(static_cast<int>(codes.indexOf(currentLanguageIsoCode())));
}

Task<bool> SettingLanguage::Save()
{
    if (modified())
        UserData::userLocalization().SetSelectedLanguageIsoCode(ddLanguages->CurrentText());
    co_return true;
}

} // namespace Vorlane::UI

#include "moc_SettingLanguage.cpp"
