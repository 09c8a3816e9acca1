#include "Runtime/State/LoadingState.h"

#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-variable"
#pragma clang diagnostic ignored "-Wunused-const-variable"

#include "Platform/Device/AudioClip.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Common.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Home/HomeController.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/State/HomeState.h"
#include "Runtime/Tutorial/TutorialController.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane {
namespace {

constexpr double defaultAppOpenTimeout = 3;

bool WasAwayBriefly()
{
    return false;
}

/// The mode to play in place of showing the home screen.
std::optional<int> ModeThatSkipsHome()
{
    if (const auto* pending = GameflowController::GetLastGameModeInProgress(); pending && WasAwayBriefly())
        return pending->Index;
    if (!Home::HomeController::HomeEnabled())
        return GameflowController::anyMode;
    if (Home::HomeController::ShouldBypassHome())
        return GameModeSettings::instance().DefaultMode().Index;
    return std::nullopt;
}

} // namespace

void LoadingState::OnEnter()
{
    BaseState::OnEnter();
    Load().Forget();
}

void LoadingState::OnExit()
{
    BaseState::OnExit();
}

std::vector<IService*> LoadingState::RequiredServices() const
{
    return {&TutorialController::instance()};
}

Task<> LoadingState::Load()
{
    co_await SceneController::RequestSceneChangeAsync(GameScene::LoadingScreen);
    co_await TryDisplayAppOpen();
    if (!TutorialController::StartAppInitTutorial())
        MoveToMainState();
}

Task<> LoadingState::TryDisplayAppOpen()
{
    const double deadline =
        Clock::Time() + RemoteConfigController::GetRCValueForGeneric(
                            RCVorlaneInternal::RCVL_ADS_APPOPEN_COLD_START_TIMEOUT, defaultAppOpenTimeout);
    co_await WaitUntil([this, deadline] { return appOpenReceived || Clock::Time() >= deadline; });

    Debug::Log("AppOpen Cold Start timeout.", this);
}

void LoadingState::MoveToMainState()
{
    VorlaneAdapter::instance().OnMainStateFirstTime();
    if (const auto mode = ModeThatSkipsHome())
        GameflowController::StartOrContinueGame(ContinuePolicy::AUTO, mode);
    else
        MoveTo<HomeState>();
}

} // namespace Vorlane
