#pragma once

#include "Runtime/Game/TriggeredAction.h"

#include <functional>
#include <memory>

namespace Vorlane {

/// Fires the registered actions as the game flow reaches their locations. A null action is ignored everywhere.
class TriggeredActionController {
public:
    /// The action fires at every trigger at which its condition holds, until it is unregistered.
    static void RegisterCondition(const std::shared_ptr<TriggeredAction>& action,
                                  std::function<void(const TriggeredAction&)> callback = {});
    static void RegisterCondition(const std::shared_ptr<TriggeredAction_Deprecated>& action,
                                  std::function<void(const TriggeredAction_Deprecated&)> callback = {});

    /// Also drops the action's listeners.
    static void UnregisterCondition(const std::shared_ptr<TriggeredAction>& action);
    static void UnregisterCondition(const std::shared_ptr<TriggeredAction_Deprecated>& action);

    /// Listeners may register and unregister actions. What one throws reaches the caller and ends the trigger.
    static void Trigger(TriggerLocation location);
};

} // namespace Vorlane
