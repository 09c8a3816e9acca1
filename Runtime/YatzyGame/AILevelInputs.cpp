// The robot's level is worked out from the remote configuration and the player's statistics, which the rules
// themselves do not know of.

#include "Runtime/AI/AILevelManager.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane::AI {
namespace {

using enum RCVorlaneInternal;

/// What a player who has no such statistic at all counts as.
constexpr int levelWithoutStatistic = 2;

AILevelManager::Settings ConfiguredSettings()
{
    const AILevelManager::Settings fallback;
    const auto configured = [](RCVorlaneInternal key, int value) {
        return RemoteConfigController::GetRCValueForGeneric(key, value);
    };
    return {
        .levelsCount = configured(RCVL_AI_LEVELS_COUNT, fallback.levelsCount),
        .defaultLevel = configured(RCVL_AI_DEFAULT_LEVEL, fallback.defaultLevel),
        .winRatioDaysRange = configured(RCVL_AI_WIN_RATIO_DAYS_RANGE, fallback.winRatioDaysRange),
        .winRatioTrigger = configured(RCVL_AI_WIN_RATIO_TRIGGER, fallback.winRatioTrigger),
        .winRatioTriggerMargin = configured(RCVL_AI_WIN_RATIO_TRIGGER_MARGIN, fallback.winRatioTriggerMargin),
    };
}

int LastLevelCompleted()
{
    return UserData::userStats().GetStatValue(UserGameStatisticType::LastAILevelCompleted, levelWithoutStatistic);
}

int WinRatioSinceDays(int days)
{
    const auto* ratio = UserData::userStats().GetUserStatistic(UserGameStatisticType::RoundsWinningRatio);
    return ratio ? ratio->GetStatisticValueSinceXDays(days, 0) : 0;
}

// Handed over before main(), so that no screen can ask for the level before they are there.
[[maybe_unused]] const bool inputsHandedOver = [] {
    AILevelManager::SetInputs({ConfiguredSettings, LastLevelCompleted, WinRatioSinceDays});
    return true;
}();

} // namespace
} // namespace Vorlane::AI
