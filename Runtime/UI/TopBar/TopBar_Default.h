#pragma once

#include "Platform/Widgets/Button.h"
#include "Runtime/UI/TopBar/TopBarBase.h"

namespace Vorlane::UI {

/// The framework's bar: a logo, the currency and the menu button.
class TopBar_Default : public TopBarBase {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Node, appLogoIcon)
    TEMPLATE_REF(Platform::Button, menuButton)

protected:
    void OnStarted() override;
    void OnSceneChangeRequest(GameScene scene) override;
    void OnSceneLoaded(GameScene newScene) override;
    void InitializeRuntimeContent() override;

    void SetupEmptyTopbar();
};

} // namespace Vorlane::UI
