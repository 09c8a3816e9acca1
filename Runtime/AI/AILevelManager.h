#pragma once

#include "Runtime/Namespaces.h"

/// The robot's strength, which follows the player's recent results against it.
namespace Vorlane::AI::AILevelManager {

/// The number of levels; 0 is the weakest. Fixed for the run once it has been asked for.
int AILevelCount();

/// The level of the last completed robot game, one up when the player mostly wins and one down when they mostly lose.
/// Fixed for the run once it has been asked for, so results take effect at the next start of the app.
int GetAILevel();

} // namespace Vorlane::AI::AILevelManager
