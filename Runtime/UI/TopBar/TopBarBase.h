#pragma once

#include "Runtime/Currencies/UI/VCDisplayer.h"
#include "Runtime/Misc/SoftSingletonBehaviour.h"
#include "Runtime/State/SceneController.h"

namespace Vorlane::UI {

/// The strip at the top of every screen. There is one for the whole run; a subclass says what it shows in each scene.
class TopBarBase : public SoftSingletonBehaviour<TopBarBase> {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::Currencies::UI::VCDisplayer, virtualCurrencyDisplayer)
    TEMPLATE_REF(Platform::Node, content)
    /// The stamp on the menu button.
    TEMPLATE_REF(Platform::Node, notificationStamp)

    void ShowMenu();
    void BackToHome();

    double GetHeightInPoints() const { return node()->height(); }
    double GetHeightInPixels() const;

protected:
    virtual void OnStarted();
    virtual void OnSceneChangeRequest(GameScene scene);
    virtual void OnSceneLoaded(GameScene newScene);
    /// Binds the buttons, before each scene from the home screen on.
    virtual void InitializeRuntimeContent() = 0;

    /// A game or one of the tutorials.
    static bool IsGameScene(GameScene scene) { return scene > GameScene::Home && scene <= GameScene::GamePlay; }

    void OnStart() final { OnStarted(); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnMainMenuNotificationChanged(bool haveNotification) { notificationStamp->SetActive(haveNotification); }
};

} // namespace Vorlane::UI
