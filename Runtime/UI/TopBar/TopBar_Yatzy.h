#pragma once

#include "Platform/Widgets/Button.h"
#include "Runtime/UI/TopBar/TopBarBase.h"

namespace Yatzy::UI {

/// The game's bar, which also has a button back to the home screen.
class TopBar_Yatzy : public Vorlane::UI::TopBarBase {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Node, appLogoIcon)
    TEMPLATE_REF(Platform::Button, menuButton)
    TEMPLATE_REF(Platform::Button, backButton)

protected:
    void OnStarted() override;
    void OnSceneLoaded(GameScene newScene) override;
    void InitializeRuntimeContent() override;

private:
    void SetupEmptyTopbar();
    void SetupHomeTopbar() { ShowButtons(true, false); }
    void SetupGameplayTopbar() { ShowButtons(true, true); }
    void ShowButtons(bool menu, bool back);
};

} // namespace Yatzy::UI
