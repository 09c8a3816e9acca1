#pragma once

#include "Platform/Data/TimeSpan.h"
#include "Runtime/BaseService.h"
#include "Runtime/Rewards/DailyRewardsConfig.h"
#include "Runtime/Rewards/GameRewardsConfig.h"

namespace Vorlane {

/// Pays the player for finished games and for the days of the calendar. Its tasks outlive the screen that asked.
class RewardController : public BaseService<RewardController> {
public:
    static void GrantReward(const Reward& reward);

    /// An unknown name stands for the default mode. A mode without a configuration pays nothing.
    static GameRewardConfig GetGameRewardConfig(const QString& gameModeName);
    /// `isWon` is none for a draw.
    static Task<> GrantGameReward(QString gameModeName, std::optional<bool> isWon, bool animate);
    /// Has nothing to pay: an achievement pays its own award as it is completed.
    static void GrantAchievementReward(bool /*animate*/) {}

    static bool DailyRewardCalendarEnabled() { return instance().dailyRewardConfig.Enabled; }
    /// Follows the streak of days and then stays on the last day; -1 for a calendar without days.
    static int TodayRewardIndex();
    static bool TodayRewardAvailable();
    static TimeSpan TimeUntilNextDailyReward();
    /// A day past the end is the last day.
    static DayRewardConfig GetDayRewardConfig(int rewardDayIndex);

    /// Does nothing when today's reward has been claimed, or is being claimed.
    static Task<> GrantTodayReward(bool animate);
    /// The claim counts for the day on which it began, and is saved together with the payment.
    static Task<> GrantDailyReward(DayRewardConfig config, bool animate);
    /// Ends once the calendar is opening; opens nothing when it is disabled.
    static Task<> ShowDailyRewardCalendar();

protected:
    Task<> SetupInternal() override;

private:
    void LoadConfigs();

    GameRewardsConfig gameRewardConfig;
    DailyRewardsConfig dailyRewardConfig;
    Task<> dailyClaim;
};

} // namespace Vorlane
