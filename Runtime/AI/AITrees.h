#pragma once

#include "Runtime/AI/AINode.h"

namespace Yatzy::AITrees {

/// A beginner's way of playing: chase whatever the dice show.
AITree Worst();
/// A practised player's way: mind the open boxes, the rolls left and how late in the game it is.
AITree Best();

} // namespace Yatzy::AITrees
