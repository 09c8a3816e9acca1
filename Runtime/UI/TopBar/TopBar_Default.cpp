/*
 * Adds a logo and a menu button to the scene handling of the base. The bar is emptied when a scene
 * is requested and filled again when it has loaded, and each override calls the base first,
 * because it then adjusts what the base has set.
 */
#include "Runtime/UI/TopBar/TopBar_Default.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Home/HomeController.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(TopBar_Default);

void TopBar_Default::OnStarted()
{
    TopBarBase::OnStarted();
    menuButton->SetActive(false);
}

void TopBar_Default::OnSceneChangeRequest(GameScene scene)
{
    TopBarBase::OnSceneChangeRequest(scene);
    if (scene >= GameScene::Home || scene == GameScene::Null)
        SetupEmptyTopbar();
}

void TopBar_Default::OnSceneLoaded(GameScene newScene)
{
    TopBarBase::OnSceneLoaded(newScene);
    appLogoIcon->SetActive(!IsGameScene(newScene));
    // During a game the menu button shows only if there is no home screen to offer the menu.
    if (newScene == GameScene::Home || newScene == GameScene::GamePlay)
        menuButton->SetActive(newScene == GameScene::Home || !Home::HomeController::HomeEnabled());
    else if (newScene > GameScene::Home)
        SetupEmptyTopbar();
}

void TopBar_Default::InitializeRuntimeContent()
{
    // This runs again for later scenes. Without the clearing, handlers would pile up and one click
    // would call ShowMenu several times.
    menuButton->Clicked.Clear();
    menuButton->Clicked.Subscribe(this, &TopBarBase::ShowMenu);
}

void TopBar_Default::SetupEmptyTopbar()
{
    menuButton->SetActive(false);
    virtualCurrencyDisplayer->ShowNone(false).Forget();
}

} // namespace Vorlane::UI

#include "moc_TopBar_Default.cpp"
