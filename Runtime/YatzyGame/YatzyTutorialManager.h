#pragma once

#include "Platform/Engine/Event.h"
#include "Runtime/Namespaces.h"

namespace Yatzy {

/// The scripted first lesson.
class YatzyTutorialManager {
public:
    /// True when the player goes on to the guided game.
    static inline Event<bool> Completed;
};

} // namespace Yatzy
