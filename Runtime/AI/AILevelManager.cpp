/*
 * Works out the robot's level from the installed inputs. GetAILevel starts from the level of the
 * last completed game, or from a first-game level, and UpdateAILevel moves that by the recent win
 * ratio. AILevelCount and GetAILevel keep their values in PerRun holders, so SetInputs has to come
 * before either is first called.
 */
#include "Runtime/AI/AILevelManager.h"

#include "Platform/Engine/PerRun.h"

#include <algorithm>
#include <cstdint>

namespace Vorlane::AI::AILevelManager {
namespace {

Inputs& Installed()
{
    static Inputs inputs;
    return inputs;
}

Settings Configured()
{
    return Installed().settings ? Installed().settings() : Settings{};
}

/// Fewer than one level is no configuration that anyone means; it would leave the robot without a level.
int LevelCountOf(const Settings& settings)
{
    return std::max(1, settings.levelsCount);
}

int FirstGameLevel(const Settings& settings)
{
    const int count = LevelCountOf(settings);
    // With 5 levels and a default of -1 this gives 5 / 2 = 2.
    return settings.defaultLevel >= 0 && settings.defaultLevel < count ? settings.defaultLevel : count / 2;
}

int RecentWinRatio(const Settings& settings)
{
    try {
        return Installed().winRatioSinceDays ? Installed().winRatioSinceDays(settings.winRatioDaysRange) : 0;
    } catch (...) {
        // A failing source counts as a ratio of 0, just like a source that is not installed.
        return 0;
    }
}

int LevelForThisRun()
{
    Settings settings = Configured();
    // Uses the count already fixed for the run, so that the level cannot disagree with
    // AILevelCount.
    settings.levelsCount = AILevelCount();
    const int last = Installed().lastLevelCompleted ? Installed().lastLevelCompleted() : noGameCompleted;
    return last == noGameCompleted ? FirstGameLevel(settings) : UpdateAILevel(last, RecentWinRatio(settings), settings);
}

struct LevelCount {
    int value = LevelCountOf(Configured());
};

struct Level {
    int value = LevelForThisRun();
};

} // namespace

void SetInputs(Inputs inputs)
{
    Installed() = std::move(inputs);
}

int AILevelCount()
{
    return PerRun<LevelCount>().value;
}

int GetAILevel()
{
    return PerRun<Level>().value;
}

int UpdateAILevel(int lastLevel, int winRatio, const Settings& settings)
{
    // Wide enough for any level, ratio and trigger that a store or a server can hold.
    std::int64_t level = lastLevel;
    const std::int64_t trigger = settings.winRatioTrigger;
    // With trigger 60 and margin 0, a ratio of 61 raises the level, 59 lowers it and 60 keeps it.
    const std::int64_t deadBand = trigger * settings.winRatioTriggerMargin;
    if (winRatio > trigger + deadBand)
        ++level;
    else if (winRatio < trigger - deadBand)
        --level;
    return static_cast<int>(std::clamp<std::int64_t>(level, 0, LevelCountOf(settings) - 1));
}

} // namespace Vorlane::AI::AILevelManager
