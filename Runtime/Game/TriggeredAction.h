#pragma once

#include "Platform/Engine/Event.h"
#include "Runtime/Game/Condition.h"

namespace Vorlane {

NAMED_ENUM(TriggerLocation, INIT, GAME_START, GAME_CONTINUE, ROUND_START, ROUND_END);

/// Something to do when the game flow reaches a location while a condition holds.
struct TriggeredAction {
    Vorlane::TriggerLocation TriggerLocation = Vorlane::TriggerLocation::INIT;
    Vorlane::Condition Condition = {};
    Event<const TriggeredAction&> Triggered = {};

    bool IsDynamicConditionValid() const { return Condition.IsValid(); }
    bool IsLocationValid(Vorlane::TriggerLocation location) const { return location == TriggerLocation; }

    RECORD_FIELDS(TriggerLocation, Condition)
};

/// The flat form in which survey configurations give their action.
struct TriggeredAction_Deprecated {
    Vorlane::TriggerLocation TriggerLocation = Vorlane::TriggerLocation::INIT;
    Vorlane::ConditionType ConditionType = Vorlane::ConditionType::NONE;
    QString ConditionName = {};
    QString ConditionValueStr = {};
    Event<const TriggeredAction_Deprecated&> Trigger = {};

    TriggeredAction ToTriggeredAction() const
    {
        return {TriggerLocation, {ConditionType, ConditionName, ConditionValueStr}};
    }

    bool IsDynamicConditionValid() const { return ToTriggeredAction().IsDynamicConditionValid(); }
    bool IsLocationValid(Vorlane::TriggerLocation location) const { return location == TriggerLocation; }

    RECORD_FIELDS(TriggerLocation, ConditionType, ConditionName, ConditionValueStr)
};

} // namespace Vorlane
