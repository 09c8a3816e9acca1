#include "Runtime/AI/AILevelManager.h"

#include "Platform/Engine/PerRun.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

#include <algorithm>

namespace Vorlane::AI::AILevelManager {
namespace {

using enum RCVorlaneInternal;

constexpr int noGameCompleted = -1;
constexpr int levelWithoutStatistic = 2;
constexpr int defaultLevelCount = 5;
constexpr int defaultRatioDays = 10;
constexpr int defaultRatioTrigger = 60;

int Configured(RCVorlaneInternal key, int fallback)
{
    return RemoteConfigController::GetRCValueForGeneric(key, fallback);
}

int FirstGameLevel()
{
    const int middle = AILevelCount() / 2;
    const int level = Configured(RCVL_AI_DEFAULT_LEVEL, middle);
    return level >= 0 && level < AILevelCount() ? level : middle;
}

int RecentWinRatio()
{
    const auto* ratio = UserData::userStats().GetUserStatistic(UserGameStatisticType::RoundsWinningRatio);
    return ratio ? ratio->GetStatisticValueSinceXDays(Configured(RCVL_AI_WIN_RATIO_DAYS_RANGE, defaultRatioDays), 0)
                 : 0;
}

int UpdateAILevel(int level)
{
    const int ratio = RecentWinRatio();
    const qint64 trigger = Configured(RCVL_AI_WIN_RATIO_TRIGGER, defaultRatioTrigger);
    const qint64 deadBand = trigger * Configured(RCVL_AI_WIN_RATIO_TRIGGER_MARGIN, 0);
    if (ratio > trigger + deadBand)
        ++level;
    else if (ratio < trigger - deadBand)
        --level;
    return std::max(0, std::min(level, AILevelCount() - 1));
}

int LevelForThisRun()
{
    const int last =
        UserData::userStats().GetStatValue(UserGameStatisticType::LastAILevelCompleted, levelWithoutStatistic);
    return last == noGameCompleted ? FirstGameLevel() : UpdateAILevel(last);
}

struct LevelCount {
    int value = Configured(RCVL_AI_LEVELS_COUNT, defaultLevelCount);
};

struct Level {
    int value = LevelForThisRun();
};

} // namespace

int AILevelCount()
{
    return PerRun<LevelCount>().value;
}

int GetAILevel()
{
    return PerRun<Level>().value;
}

} // namespace Vorlane::AI::AILevelManager
