/*
 * Drives the bar from scene events. A requested scene gets its buttons bound, and the loaded scene
 * then decides whether the content and the currency are seen. Scene events are followed only while
 * the bar is enabled, whereas the menu's notification is subscribed to once, at the start.
 */
#include "Runtime/UI/TopBar/TopBarBase.h"

#include "Runtime/Common.h"
#include "Runtime/Home/HomeController.h"
#include "Runtime/UI/MainMenu/MainMenuBase.h"

namespace Vorlane::UI {

using Currencies::UI::VCDisplayer;

void TopBarBase::ShowMenu()
{
    if (MainMenuBase* menu = MainMenuBase::instance())
        menu->Show();
}

void TopBarBase::BackToHome()
{
    Home::HomeController::GoBackToHome();
}

// Points times the scale of the parent canvas: 60 points at a scale of 2 are 120 pixels.
double TopBarBase::GetHeightInPixels() const
{
    return GetHeightInPoints() * Common::GetParentCanvasScaleFactor(node());
}

void TopBarBase::OnStarted()
{
    content->SetActive(false);
    // The first displayer to register stays the main one; a later bar does not replace it.
    if (!VCDisplayer::MainVCDisplayer())
        VCDisplayer::SetMainVCDisplayer(virtualCurrencyDisplayer);
    MainMenuBase::NotificationChange.Subscribe(this, &TopBarBase::OnMainMenuNotificationChanged);
}

void TopBarBase::OnEnabled()
{
    SceneController::SceneChangeRequested.Subscribe(this, &TopBarBase::OnSceneChangeRequest);
    SceneController::SceneLoaded.Subscribe(this, &TopBarBase::OnSceneLoaded);
}

void TopBarBase::OnDisabled()
{
    SceneController::SceneChangeRequested.Unsubscribe(this);
    SceneController::SceneLoaded.Unsubscribe(this);
}

void TopBarBase::OnSceneChangeRequest(GameScene scene)
{
    // Relies on the order of GameScene: a scene declared before Home binds nothing.
    if (scene >= GameScene::Home)
        InitializeRuntimeContent();
}

void TopBarBase::OnSceneLoaded(GameScene newScene)
{
    // Scenes between Home and GamePlay count as game scenes for IsGameScene, yet they get no bar.
    const bool hasBar = newScene == GameScene::Home || newScene == GameScene::GamePlay;
    content->SetActive(hasBar);
    (hasBar ? virtualCurrencyDisplayer->ShowDefaultVC(false) : virtualCurrencyDisplayer->ShowNone(false)).Forget();
}

} // namespace Vorlane::UI

#include "moc_TopBarBase.cpp"
