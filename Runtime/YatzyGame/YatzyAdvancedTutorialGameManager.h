#pragma once

#include "Platform/Engine/Event.h"
#include "Runtime/Namespaces.h"

namespace Yatzy {

/// The guided first game.
class YatzyAdvancedTutorialGameManager {
public:
    /// True when the game was played to its end.
    static inline Event<bool> Completed;
};

} // namespace Yatzy
