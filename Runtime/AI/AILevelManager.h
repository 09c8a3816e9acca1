#pragma once

#include "Runtime/Namespaces.h"

#include <functional>

/// The robot's strength, which follows the player's recent results against it.
namespace Vorlane::AI::AILevelManager {

/// How the level moves. Each value is the one used when nothing is configured.
struct Settings {
    int levelsCount = 5;
    /// The level of a player who has not yet completed a robot game. Outside the levels: the middle one.
    int defaultLevel = -1;
    /// The days of history that make up the recent win ratio.
    int winRatioDaysRange = 10;
    /// The win ratio, in percent, above which the level rises and below which it falls.
    int winRatioTrigger = 60;
    /// Widens the band around the trigger in which the level stays, by multiples of the trigger.
    int winRatioTriggerMargin = 0;
};

/// Where the level comes from. The framework hands these over; until it does, nothing is configured and no robot
/// game has been completed.
struct Inputs {
    std::function<Settings()> settings;
    /// The level at the start of the last completed robot game; -1 when there was none.
    std::function<int()> lastLevelCompleted;
    /// The percentage of robot games won over the given number of days.
    std::function<int(int days)> winRatioSinceDays;
};

inline constexpr int noGameCompleted = -1;

/// Once for the process, before the level is first asked for.
void SetInputs(Inputs inputs);

/// The number of levels, at least one; 0 is the weakest. Fixed for the run once it has been asked for.
int AILevelCount();

/// The level of the last completed robot game, one up when the player mostly wins and one down when they mostly lose.
/// Fixed for the run once it has been asked for, so results take effect at the next start of the app.
int GetAILevel();

/// The level that follows `lastLevel` at this win ratio, within the levels.
int UpdateAILevel(int lastLevel, int winRatio, const Settings& settings);

} // namespace Vorlane::AI::AILevelManager
