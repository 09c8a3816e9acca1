#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Dropdown.h"
#include "Runtime/UI/Settings/IGeneralSetting.h"

namespace Vorlane::UI {

/// Chooses the language from a dropdown of ISO codes. The choice takes effect when it is saved.
class SettingLanguage : public Behaviour, public IGeneralSetting {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Dropdown, ddLanguages)

    /// Also sorts the available languages, for everyone.
    void Init() override;
    Task<bool> Save() override;
    static QString currentLanguageIsoCode();

protected:
    void OnCreated() override { ddLanguages->ValueChanged.Subscribe(this, &SettingLanguage::OnValueChanged); }

private:
    void OnValueChanged() { SetModified(ddLanguages->CurrentText() != currentLanguageIsoCode()); }
};

} // namespace Vorlane::UI
