/*
 * Tells the adapter of the main state, then requests the game scene unless the tutorial controller
 * has started the gameplay tutorial. Completed scene changes are passed on too.
 */
#include "Runtime/State/GameplayState.h"

#include "Runtime/Tutorial/TutorialController.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane {

void GameplayState::OnEnter()
{
    BaseState::OnEnter();
    VorlaneAdapter::instance().OnMainStateFirstTime();
    if (!TutorialController::StartTutorialFeatureIfNeeded(TutorialFeature::GAMEPLAY))
        SceneController::RequestSceneChange(GameScene::GamePlay);
}

void GameplayState::OnSceneChanged(GameScene /*previous*/, GameScene /*next*/)
{
    VorlaneAdapter::instance().OnMainSceneFirstTime();
}

} // namespace Vorlane
