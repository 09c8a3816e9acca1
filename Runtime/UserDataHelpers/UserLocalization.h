#pragma once

#include "Runtime/Files/SaveableUserProperty.h"
#include "Runtime/Game/IGameOption.h"

namespace Vorlane::UserDataHelpers {

/// The file "Localization": the player's language, which the settings sheet edits like any list option.
class UserLocalization : public SaveableUserProperty<UserLocalization>,
                         public IGameOption<QString>,
                         public IGameOptionList {
public:
    /// While none is chosen, reading it chooses the device's language.
    QString selectedLanguageIsoCode();
    /// Stores the language and starts applying it.
    void SetSelectedLanguageIsoCode(const QString& code);

    QString GetName() const override { return "SelectedLanguage"; }
    QString GetDefaultValue() const override { return "en"; }
    QStringList GetListOptions() const override;
    QString LoadValue() override { return selectedLanguageIsoCode(); }
    void SaveValue(const QString& value) override;

    void ListFields(auto& fields)
    {
        fields("_selectedLanguageIsoCode", isoCode);
        fields(FIELDS(objectFile));
    }

private:
    QString isoCode;
};

} // namespace Vorlane::UserDataHelpers
