/*
 * Ties a toggle to a boolean option: a flip by the player reaches `SaveValue` through
 * `OnPlayerChange`, and a load goes the other way.
 */
#pragma once

#include "Platform/Widgets/Toggle.h"
#include "Runtime/UI/Components/Options/GameOptionDrawerBase.h"

namespace Vorlane::UI {

/// A yes/no option, as a toggle.
class GameOptionDrawerBool : public GameOptionDrawerBase<bool> {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Toggle, toggle)

protected:
    void OnCreated() override { toggle->ValueChanged.Subscribe(this, &GameOptionDrawerBool::OnPlayerChange); }
    // A notification here would make the load pass for a change by the player.
    void LoadCurrentValue() override { toggle->SetIsOnWithoutNotify(gameOption->LoadValue()); }
    void SaveValue() override { gameOption->SaveValue(toggle->IsOn()); }
};

} // namespace Vorlane::UI
