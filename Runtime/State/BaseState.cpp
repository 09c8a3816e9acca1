/*
 * Gives every state its shared frame: a timed stay, a scene-change subscription that lasts as
 * long, and a wait for its services. The state machine awaits `WaitForRequiredServices` before it
 * calls `OnEnter`.
 */
#include "Runtime/State/BaseState.h"

#include "Platform/Engine/Waits.h"
#include "Runtime/Debug/Elapsed.h"

#include <algorithm>

namespace Vorlane {
namespace {

/// The first of these services, or of those they depend on, whose set-up has failed.
const IService* FindFailed(const std::vector<IService*>& services)
{
    // Depth first, with no record of what was visited, so dependencies must not form a cycle.
    for (const IService* service : services) {
        if (service->Status() == ServiceStatus::Failure)
            return service;
        if (const IService* dependency = FindFailed(service->Dependencies()))
            return dependency;
    }
    return nullptr;
}

} // namespace

void BaseState::OnEnter()
{
    stateEnterTime = Clock::RealTime();
    Debug::Log("Enter State", this);
    SceneController::SceneChanged.Subscribe(this, &BaseState::OnSceneChanged);
}

void BaseState::OnExit()
{
    // A state that is replaced while it still waits for services gets here without `OnEnter`. The
    // time then counts from its construction.
    Debug::Log(Format("Exit ({0})", ElapsedSince(stateEnterTime)), this);
    SceneController::SceneChanged.Unsubscribe(this);
}

Task<> BaseState::WaitForRequiredServices()
{
    const auto services = RequiredServices();
    if (services.empty())
        co_return;

    // Without the failure check, a failed service would keep this waiting forever.
    co_await WaitUntil([&] { return std::ranges::all_of(services, &IService::IsUsable) || FindFailed(services); });
    if (const IService* failed = FindFailed(services))
        throw ServiceUnavailable(*failed);
}

ServiceUnavailable::ServiceUnavailable(const IService& service)
    : std::runtime_error(Format("The service {0} could not be started.", service.ServiceName()).toStdString())
{
}

} // namespace Vorlane
