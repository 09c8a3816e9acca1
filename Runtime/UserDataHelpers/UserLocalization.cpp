#include "Runtime/UserDataHelpers/UserLocalization.h"

#include "Runtime/VorlaneAdapter.h"

namespace Vorlane::UserDataHelpers {

QString UserLocalization::selectedLanguageIsoCode()
{
    if (isoCode.isEmpty())
        SetSelectedLanguageIsoCode(GetDefaultValue());
    return isoCode;
}

void UserLocalization::SetSelectedLanguageIsoCode(const QString& code)
{
    isoCode = code;
    Save();
}

QStringList UserLocalization::GetListOptions() const
{
    return {GetDefaultValue()};
}

void UserLocalization::SaveValue(const QString& value)
{
    SetSelectedLanguageIsoCode(value);
    VorlaneAdapter::OnGameOptionModified(GetName());
}

} // namespace Vorlane::UserDataHelpers
