#include "Runtime/State/StateController.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Native/NativeAlert.h"
#include "Platform/Services/Services.h"
#include "Runtime/State/PreloaderState.h"

namespace Vorlane {

TEMPLATE_TYPE(StateController);

namespace {

struct Machine {
    std::unique_ptr<BaseState> current;
};

/// A state usually asks for its own replacement, so it is still executing: it goes when the frame is over.
Task<> Retire(std::unique_ptr<BaseState> state)
{
    CancelTasksOf(state.get());
    co_await EndOfFrame();
}

/// In English and through the system, since the app's own texts and dialogs may be what has failed.
Task<> ReportDeadEnd(QString reason)
{
    co_await Services::Get<NativeAlert>().Show("Something went wrong", reason + " Please start the app again.",
                                               {"Close"});
    Engine::Current().QuitRequested.Raise();
}

} // namespace

BaseState* StateController::CurrentState()
{
    return PerRun<Machine>().current.get();
}

bool StateController::IsIn(const std::type_info& state)
{
    const BaseState* current = CurrentState();
    return current && typeid(*current) == state;
}

Task<bool> StateController::Enter(std::unique_ptr<BaseState> next)
{
    const Ref<BaseState> state = next.get();
    if (BaseState* previous = CurrentState())
        previous->OnExit();
    if (auto previous = std::exchange(PerRun<Machine>().current, std::move(next)))
        Retire(std::move(previous)).Forget();

    try {
        const Task<> wait = state->WaitForRequiredServices();
        if (wait.IsRunning())
            co_await Settled(wait);
    } catch (const ServiceUnavailable& error) {
        Debug::LogException(error, state.data());
        ReportDeadEnd(error.what()).Forget();
        co_return false;
    }
    if (!state || state != CurrentState())
        co_return false;
    state->OnEnter();
    co_return true;
}

void StateController::OnStart()
{
    SetState<PreloaderState>().Forget();
}

} // namespace Vorlane

#include "moc_StateController.cpp"
