/*
 * Sets up the app and hands over to `GDPRState`. The services are created first, then the player's
 * data is loaded, and only then does initialization start.
 */
#include "Runtime/State/PreloaderState.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Templates.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/State/GDPRState.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/VorlaneInitializer.h"

namespace Vorlane {

constexpr int targetFrameRate = 60;

void PreloaderState::OnEnter()
{
    BaseState::OnEnter();
    StartUp().Forget();
}

Task<> PreloaderState::StartUp()
{
    DebugController::SetIsDebugBuild(Device::Profile().developerBuild);
    Engine::Current().SetTargetFrameRate(targetFrameRate);

    VorlaneInitializer::CreateServices();
    UserData::LoadAll();
    VorlaneInitializer::Inititalize().Forget();
    Instantiate("DebugControllerView");

    // Initialization continues in its own task. Only the scene controller is awaited here, and the
    // state machine waits for what `GDPRState` requires.
    co_await SceneController::instance().WaitUntilUsable();
    MoveTo<GDPRState>();
}

} // namespace Vorlane
