#pragma once

#include "Runtime/Statistics/StatisticProperty.h"

namespace Vorlane {

/// The statistics that the player is shown, in order: the framework's, then the game's.
std::vector<StatisticType> ShownStatistics();
/// All the others in debug mode, and otherwise none.
std::vector<StatisticType> DebugStatistics();

} // namespace Vorlane
