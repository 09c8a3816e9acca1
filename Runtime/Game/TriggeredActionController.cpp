/*
 * Keeps the actions that wait for a location of the game flow and fires those whose condition
 * holds. A deprecated action is registered through a converted twin whose listener raises the
 * original's event, so a trigger has one list to walk. Unregistering the original removes its twin
 * as well.
 */
#include "Runtime/Game/TriggeredActionController.h"

#include "Platform/Engine/PerRun.h"
#include "Runtime/Debug/Debug.h"

#include <map>

namespace Vorlane {
namespace {

struct Registry {
    std::vector<std::shared_ptr<TriggeredAction>> conditions;
    std::map<std::shared_ptr<TriggeredAction_Deprecated>, std::shared_ptr<TriggeredAction>> converted;
};

} // namespace

void TriggeredActionController::RegisterCondition(const std::shared_ptr<TriggeredAction>& action,
                                                  std::function<void(const TriggeredAction&)> callback)
{
    if (!action)
        return;
    PerRun<Registry>().conditions.push_back(action);
    if (callback)
        action->Triggered.Subscribe(AppOwner(), std::move(callback));
}

void TriggeredActionController::RegisterCondition(const std::shared_ptr<TriggeredAction_Deprecated>& action,
                                                  std::function<void(const TriggeredAction_Deprecated&)> callback)
{
    if (!action)
        return;
    if (callback)
        action->Trigger.Subscribe(AppOwner(), std::move(callback));

    auto& converted = PerRun<Registry>().converted[action];
    // A repeated registration only adds its callback; a second twin would raise the original's
    // event twice.
    if (converted)
        return;
    // The twin copies location and condition now, so later changes to the original's fields do not
    // reach it.
    converted = std::make_shared<TriggeredAction>(action->ToTriggeredAction());
    RegisterCondition(converted, [action](const TriggeredAction&) { action->Trigger.Raise(*action); });
}

void TriggeredActionController::UnregisterCondition(const std::shared_ptr<TriggeredAction>& action)
{
    if (!action)
        return;
    // A trigger under way may still hold the action in its snapshot; without listeners, raising it
    // does nothing.
    action->Triggered.Clear();
    std::erase(PerRun<Registry>().conditions, action);
}

void TriggeredActionController::UnregisterCondition(const std::shared_ptr<TriggeredAction_Deprecated>& action)
{
    if (!action)
        return;
    action->Trigger.Clear();
    if (const auto registration = PerRun<Registry>().converted.extract(action))
        UnregisterCondition(registration.mapped());
}

void TriggeredActionController::Trigger(TriggerLocation location)
{
    Debug::LogFormat("VL_Condition : trigger {0} location", location);
    // The copy keeps the loop valid and its actions alive while listeners change the registry. An
    // action registered meanwhile waits for the next trigger.
    for (const auto snapshot = PerRun<Registry>().conditions; const auto& action : snapshot) {
        if (action->IsLocationValid(location) && action->IsDynamicConditionValid())
            action->Triggered.Raise(*action);
    }
}

} // namespace Vorlane
