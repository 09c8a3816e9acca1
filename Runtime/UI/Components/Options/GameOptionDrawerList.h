#pragma once

#include "Platform/Widgets/Dropdown.h"
#include "Runtime/UI/Components/Options/GameOptionDrawerBase.h"

namespace Vorlane::UI {

/// A choice among texts, as a dropdown. Its option is also an `IGameOptionList`.
class GameOptionDrawerList : public GameOptionDrawerBase<QString> {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Dropdown, dropDown)
    /// What each further choice adds to the row's height.
    TEMPLATE_VALUE(double, optionHeight, 0)

protected:
    void OnCreated() override { dropDown->ValueChanged.Subscribe(this, &GameOptionDrawerList::OnPlayerChange); }
    void LoadCurrentValue() override;
    void SaveValue() override;

private:
    QStringList innerOptions;
};

} // namespace Vorlane::UI
