/*
 * Keeps the chosen language and has it applied. Both the first read and the settings sheet go
 * through `SetSelectedLanguageIsoCode`, so a mere read can write the file.
 */
#include "Runtime/UserDataHelpers/UserLocalization.h"

#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane::UserDataHelpers {

QString UserLocalization::selectedLanguageIsoCode()
{
    if (isoCode.isEmpty())
        SetSelectedLanguageIsoCode(LocalizationController::SystemLanguageISO());
    return isoCode;
}

void UserLocalization::SetSelectedLanguageIsoCode(const QString& code)
{
    isoCode = code;
    // Not awaited: the code is stored and saved while the language may still be loading.
    LocalizationController::ApplyLanguage(code, true).Forget();
    Save();
}

QStringList UserLocalization::GetListOptions() const
{
    return LocalizationController::AvailableLanguages();
}

void UserLocalization::SaveValue(const QString& value)
{
    SetSelectedLanguageIsoCode(value);
    VorlaneAdapter::OnGameOptionModified(GetName());
}

} // namespace Vorlane::UserDataHelpers
