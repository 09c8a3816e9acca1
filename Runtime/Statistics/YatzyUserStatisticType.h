#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Namespaces.h"

namespace Yatzy {

/// The game's own statistics, kept beside the framework's.
NAMED_ENUM(YatzyUserStatisticType, Highscore_Solo, Highscore_2Grid, Highscore_Robot, Highscore_Friend, YatzyTotal,
           MultiYatzyBest, MultiYatzyTotal);

} // namespace Yatzy
