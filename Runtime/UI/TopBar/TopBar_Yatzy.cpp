/*
 * Shows a menu button on the home screen and adds a back button during a game. The base decides on
 * content and currency first, then the loaded scene picks one of the button layouts.
 */
#include "Runtime/UI/TopBar/TopBar_Yatzy.h"

#include "Platform/Engine/TemplateType.h"

namespace Yatzy::UI {

TEMPLATE_TYPE(TopBar_Yatzy);

void TopBar_Yatzy::OnStarted()
{
    TopBarBase::OnStarted();
    ShowButtons(false, false);
}

void TopBar_Yatzy::OnSceneLoaded(GameScene newScene)
{
    TopBarBase::OnSceneLoaded(newScene);
    appLogoIcon->SetActive(!IsGameScene(newScene));
    // A scene before Home matches no branch, so the buttons keep the state they had.
    if (newScene == GameScene::Home)
        SetupHomeTopbar();
    else if (newScene == GameScene::GamePlay)
        SetupGameplayTopbar();
    else if (newScene > GameScene::Home)
        SetupEmptyTopbar();
}

void TopBar_Yatzy::InitializeRuntimeContent()
{
    // Both buttons are cleared before they are bound, since this runs for one scene after another
    // and a click must call its action once.
    for (const auto& [button, action] :
         {std::pair(menuButton, &TopBarBase::ShowMenu), {backButton, &TopBarBase::BackToHome}}) {
        button->Clicked.Clear();
        button->Clicked.Subscribe(this, action);
    }
}

void TopBar_Yatzy::SetupEmptyTopbar()
{
    ShowButtons(false, false);
    virtualCurrencyDisplayer->ShowNone(false).Forget();
}

void TopBar_Yatzy::ShowButtons(bool menu, bool back)
{
    menuButton->SetActive(menu);
    backButton->SetActive(back);
}

} // namespace Yatzy::UI

#include "moc_TopBar_Yatzy.cpp"
