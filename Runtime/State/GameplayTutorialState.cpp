/*
 * Runs the tutorial in up to two scenes within one state. Each completed scene change subscribes
 * to the manager of the scene that came in, and that manager's `Completed` event either leads to
 * the next scene or registers the outcome.
 */
#include "Runtime/State/GameplayTutorialState.h"

#include "Runtime/Game/GameflowController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/State/HomeState.h"
#include "Runtime/Tutorial/TutorialController.h"
#include "Runtime/YatzyGame/YatzyAdvancedTutorialGameManager.h"
#include "Runtime/YatzyGame/YatzyTutorialManager.h"

namespace Vorlane {
namespace {

// Registers the outcome before it ends the tutorial. Success can come only from the guided game.
void RegisterTutorialComplete(bool success)
{
    TutorialController::RegisterFeatureTutored(TutorialFeature::GAMEPLAY, success);
    TutorialController::EndFeatureTutorial();
}

} // namespace

void GameplayTutorialState::OnEnter()
{
    BaseState::OnEnter();
    SceneController::RequestSceneChange(GameScene::GameplayTutorial);
}

void GameplayTutorialState::OnStateDestroyed()
{
    // An abandoned tutorial is still registered and ended, as unsuccessful.
    RegisterTutorialComplete(false);
}

void GameplayTutorialState::OnSceneChanged(GameScene /*previous*/, GameScene next)
{
    if (next == GameScene::GameplayTutorial) {
        Yatzy::YatzyTutorialManager::Completed.Subscribe(this, &GameplayTutorialState::OnBasicTutorialComplete);
    } else if (next == GameScene::GameplayAdvancedTutorial) {
        Yatzy::YatzyAdvancedTutorialGameManager::Completed.Subscribe(
            this, &GameplayTutorialState::OnAdvancedTutorialComplete);
    }
}

void GameplayTutorialState::OnBasicTutorialComplete(bool learnRules)
{
    // Unsubscribes first, so that a repeated event cannot register the outcome twice.
    Yatzy::YatzyTutorialManager::Completed.Unsubscribe(this);
    if (learnRules) {
        // Nothing is registered yet. The state stays, and `OnSceneChanged` picks up the guided
        // game when its scene is in place.
        SceneController::RequestSceneChange(GameScene::GameplayAdvancedTutorial);
        return;
    }

    RegisterTutorialComplete(false);
    // Unless the configuration says otherwise, a new game starts.
    if (RemoteConfigController::GetRCValueForGeneric(RCGameKeys::RCG_TUTORIAL_END_HOME_REDIRECT, false))
        MoveTo<HomeState>();
    else
        GameflowController::StartOrContinueGame(ContinuePolicy::FORCE_NEW_GAME);
}

// Where the app goes from here is up to the guided game's manager.
void GameplayTutorialState::OnAdvancedTutorialComplete(bool success)
{
    Yatzy::YatzyAdvancedTutorialGameManager::Completed.Unsubscribe(this);
    RegisterTutorialComplete(success);
}

} // namespace Vorlane
