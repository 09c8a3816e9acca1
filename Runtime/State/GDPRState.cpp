#include "Runtime/State/GDPRState.h"

#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-variable"
#pragma clang diagnostic ignored "-Wunused-const-variable"

#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Consent/ConsentController.h"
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
    return {&ConsentController::instance(), &AnalyticsController::instance(),

            &RemoteConfigController::instance()};
}

void GDPRState::OnSceneChanged(GameScene /*previous*/, GameScene /*next*/)
{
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
    if (consent)
        MoveTo<LoadingState>();
}

} // namespace Vorlane
