/*
 * Lets the app go on to `LoadingState` once consent is settled. A task started on entry either
 * moves on at once, when no consent is required, or requests the consent scene. In that case the
 * answer arrives through `ConsentChanged`.
 */
#include "Runtime/State/GDPRState.h"

#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/AssetBundles/AssetBundleController.h"
#include "Runtime/Consent/ConsentController.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/State/LoadingState.h"

namespace Vorlane {

void GDPRState::OnEnter()
{
    BaseState::OnEnter();
    AskForConsentIfRequired().Forget();
}

void GDPRState::OnExit()
{
    BaseState::OnExit();
    ConsentController::ConsentChanged.Unsubscribe(this);
}

std::vector<IService*> GDPRState::RequiredServices() const
{
    return {&ConsentController::instance(), &LocalizationController::instance(), &AnalyticsController::instance(),
            &AssetBundleController::instance(), &RemoteConfigController::instance()};
}

void GDPRState::OnSceneChanged(GameScene /*previous*/, GameScene /*next*/)
{
    // Answers count from the moment a scene change has completed, not from entry.
    ConsentController::ConsentChanged.Subscribe(this, &GDPRState::OnConsentChanged);
}

Task<> GDPRState::AskForConsentIfRequired()
{
    co_await ConsentController::instance().WaitUntilUsable();
    if (ConsentController::IsConsentRequired())
        SceneController::RequestSceneChange(GameScene::GDPR);
    else
        MoveTo<LoadingState>();
}

void GDPRState::OnConsentChanged(bool consent)
{
    // A refusal changes nothing: the state and its subscription stay, so a later consent still
    // moves on.
    if (consent)
        MoveTo<LoadingState>();
}

} // namespace Vorlane
