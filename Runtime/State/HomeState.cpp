/*
 * Tells the adapter of the main state and requests the home scene. With home disabled it hands
 * over to the game flow first, so neither of these happens.
 */
#include "Runtime/State/HomeState.h"

#include "Runtime/Game/GameflowController.h"
#include "Runtime/Home/HomeController.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane {

void HomeState::OnEnter()
{
    BaseState::OnEnter();
    if (!Home::HomeController::HomeEnabled()) {
        GameflowController::StartOrContinueGame(ContinuePolicy::AUTO);
        return;
    }
    VorlaneAdapter::instance().OnMainStateFirstTime();
    SceneController::RequestSceneChange(GameScene::Home);
}

void HomeState::OnSceneChanged(GameScene /*previous*/, GameScene /*next*/)
{
    VorlaneAdapter::instance().OnMainSceneFirstTime();
}

} // namespace Vorlane
