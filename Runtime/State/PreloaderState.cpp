#include "Runtime/State/PreloaderState.h"

#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-variable"
#pragma clang diagnostic ignored "-Wunused-const-variable"

#include "Platform/Device/Device.h"
#include "Platform/Engine/Engine.h"
#include "Runtime/State/GDPRState.h"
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
    Engine::Current().SetTargetFrameRate(targetFrameRate);

    VorlaneInitializer::CreateServices();
    VorlaneInitializer::Inititalize().Forget();

    co_await SceneController::instance().WaitUntilUsable();
    MoveTo<GDPRState>();
}

} // namespace Vorlane
