#pragma once

#include "Platform/Data/EnumNames.h"
#include "Platform/Data/Record.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

NAMED_ENUM(ConditionType, NONE, EVENT, GAMESTAT, ENGAGEMENT, SEGMENT);

/// A rule about the player: an event was sent or a statistic stands at least at a threshold, or the player is in a
/// segment. One of type NONE always holds.
struct Condition {
    ConditionType Type = ConditionType::NONE;
    /// The name of the event, statistic or segment.
    QString Param = {};
    /// The threshold.
    QString ValueStr = {};

    /// 0 and false when `ValueStr` is no such value.
    int ValueInt() const;
    bool ValueBool() const;

    /// Whether the rule holds now. An unknown `Param` is logged and never holds.
    bool IsValid() const;

    RECORD_FIELDS(Type, Param, ValueStr)
};

/// A condition in a cloud document, where it has the same form.
using ConditionFirestore = Condition;

} // namespace Vorlane
