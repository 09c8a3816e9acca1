#pragma once

#include "Platform/Engine/Event.h"
#include "Runtime/Game/Condition.h"

namespace Vorlane {

NAMED_ENUM(TriggerLocation, INIT, GAME_START, GAME_CONTINUE, ROUND_START, ROUND_END);

struct TriggeredAction;

/// What a triggered action does: its listeners are handed the action that fired.
using ConditionTriggerEvent = Event<const TriggeredAction&>;

/// Something to do when the game flow reaches a location while a condition holds.
struct TriggeredAction {
    Vorlane::TriggerLocation TriggerLocation = Vorlane::TriggerLocation::INIT;
    Vorlane::Condition Condition = {};
    ConditionTriggerEvent Triggered = {};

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

    TriggeredAction ToTriggeredAction() const { return {TriggerLocation, As(ConditionType)}; }

    int ConditionValueInt() const { return As(ConditionType).ValueInt(); }
    bool ConditionValueBool() const { return As(ConditionType).ValueBool(); }

    /// These four read the name and the threshold as a condition of that one type.
    bool IsEventConditionValid() const { return As(ConditionType::EVENT).IsValid(); }
    bool IsGameStatConditionValid() const { return As(ConditionType::GAMESTAT).IsValid(); }
    bool IsEngagementConditionValid() const { return As(ConditionType::ENGAGEMENT).IsValid(); }
    bool IsSegmentConditionValid() const { return As(ConditionType::SEGMENT).IsValid(); }

    bool IsDynamicConditionValid() const { return As(ConditionType).IsValid(); }
    bool IsLocationValid(Vorlane::TriggerLocation location) const { return location == TriggerLocation; }

    RECORD_FIELDS(TriggerLocation, ConditionType, ConditionName, ConditionValueStr)

private:
    Condition As(Vorlane::ConditionType type) const { return {type, ConditionName, ConditionValueStr}; }
};

} // namespace Vorlane
