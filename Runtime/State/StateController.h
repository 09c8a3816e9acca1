#pragma once

#include "Platform/Engine/Task.h"
#include "Runtime/Misc/SingletonBehaviour.h"

#include <memory>
#include <typeinfo>

namespace Vorlane {

class BaseState;

/// The app's state machine. Its object stands in the start scene, where it enters `PreloaderState`.
class StateController : public SingletonBehaviour<StateController> {
    Q_OBJECT

public:
    /// Null before the first transition.
    static BaseState* CurrentState();

    template <class State>
    static bool IsIn()
    {
        return IsIn(typeid(State));
    }

    /// Leaves the current state for a new `State`, which is entered once the services that it requires are usable.
    ///
    /// False when it is not entered: the app is in such a state already and `force` is off, a later transition has
    /// overtaken this one, or a required service has failed, which the player is then told.
    template <class State>
    static Task<bool> SetState(bool force = false)
    {
        if (!force && IsIn<State>())
            return Completed(false);
        return Enter(std::make_unique<State>());
    }

protected:
    void OnStart() override;

private:
    static bool IsIn(const std::type_info& state);
    static Task<bool> Enter(std::unique_ptr<BaseState> next);
};

} // namespace Vorlane
