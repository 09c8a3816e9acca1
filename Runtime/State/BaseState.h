#pragma once

#include "Runtime/State/SceneController.h"
#include "Runtime/State/StateController.h"

namespace Vorlane {

/// One phase of the app's life: it loads its scene and decides where the app goes next.
///
/// A state is made anew for every transition. Its tasks and subscriptions end when it is replaced.
class BaseState : public QObject {
public:
    /// Overrides call the base version first.
    virtual void OnEnter();
    virtual void OnExit();
    /// Winds up a state that is abandoned halfway. The state machine never does that itself.
    virtual void OnStateDestroyed() {}

    /// Ends when every required service is usable. Throws `ServiceUnavailable` when one of them never will be.
    Task<> WaitForRequiredServices();

protected:
    virtual std::vector<IService*> RequiredServices() const { return {}; }

    /// Called for every scene change that completes between `OnEnter` and `OnExit`.
    virtual void OnSceneChanged(GameScene /*previous*/, GameScene /*next*/) {}

    template <class State>
    void MoveTo()
    {
        StateController::SetState<State>().Forget();
    }

private:
    double stateEnterTime = Clock::RealTime();
};

/// A service failed to set up, so that a state which needs it cannot be entered.
class ServiceUnavailable : public std::runtime_error {
public:
    explicit ServiceUnavailable(const IService& service);
};

} // namespace Vorlane
