/*
 * Loads the reward configurations at setup and turns them into currency for the player. Game and
 * daily payments share two steps: Present may play the animation and tells whether the extra
 * reward was earned, then Pay hands the amounts to GrantReward. The daily path adds a guard before
 * them, since GrantTodayReward consults the user statistics and the shared dailyClaim task.
 * GrantDailyReward itself checks neither, so a caller that goes to it directly gets no protection
 * against a second payment.
 */
#include "Runtime/Rewards/RewardController.h"

#include "Runtime/Animation/AnimationController.h"
#include "Runtime/Common.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Files/SaveJournal.h"
#include "Runtime/Misc/GameModeSettings.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane {

namespace {

/// True when the player earned the extra reward, which only the animation offers.
Task<bool> Present(const BaseRewardConfig& rewards, bool animate)
{
    return animate ? Animations::AnimationController::PlayRewardAnimation(rewards.BaseReward, rewards.ExtraReward, true)
                   : Completed(false);
}

void Pay(const BaseRewardConfig& rewards, bool extraEarned)
{
    RewardController::GrantReward(rewards.BaseReward);
    if (extraEarned)
        RewardController::GrantReward(rewards.ExtraReward);
}

} // namespace

Task<> RewardController::SetupInternal()
{
    LoadConfigs();
    return Completed();
}

void RewardController::LoadConfigs()
{
    using enum RCVorlaneInternal;
    gameRewardConfig = RemoteConfigController::GetRCValueForObject<GameRewardsConfig>(RCVL_GAME_REWARD_CONFIG);
    // A value of null selects the week of gems. Otherwise the fallback is a disabled calendar with
    // seven days that pay nothing.
    const bool isNull = RemoteConfigController::GetRCValueStr(RCVL_DAILY_REWARD_CONFIG).trimmed() == "null";
    dailyRewardConfig = RemoteConfigController::GetRCValueForObject(
        RCVL_DAILY_REWARD_CONFIG, isNull ? DailyRewardsConfig::Default() : DailyRewardsConfig(),
        JsonCollections::Replace);
}

void RewardController::GrantReward(const Reward& reward)
{
    for (const auto& [type, amount] : reward.Currencies)
        Currencies::VirtualCurrenciesController::AddVCAmount(type, amount, Currencies::VCReceiveReason::Reward);
}

GameRewardConfig RewardController::GetGameRewardConfig(const QString& gameModeName)
{
    const GameModeSettings& modes = GameModeSettings::instance();
    const GameModeConfig* mode = modes.GetGameMode(gameModeName);
    // The entry is looked up by the name of the resolved mode, not by the caller's text, so an
    // unknown mode finds the default mode's entry.
    const GameRewardConfig* config =
        instance().gameRewardConfig.GetGameRewardConfig(mode ? mode->Name : modes.DefaultMode().Name);
    return config ? *config : GameRewardConfig();
}

Task<> RewardController::GrantGameReward(QString gameModeName, std::optional<bool> isWon, bool animate)
{
    const GameRewardConfig config = GetGameRewardConfig(gameModeName);
    // The result is settled here: BaseReward now holds the win, draw or loss amount, and the
    // animation shows the same sum that is paid.
    const BaseRewardConfig rewards{config.GetBaseReward(isWon), config.ExtraReward};
    // The base reward decides alone. When it pays nothing, there is no animation and the extra
    // reward is not offered either.
    if (rewards.BaseReward.PaysSomething())
        Pay(rewards, co_await Present(rewards, animate && instance().gameRewardConfig.RewardAnimationEnabled));
}

int RewardController::TodayRewardIndex()
{
    const int days = static_cast<int>(instance().dailyRewardConfig.DailyRewards.size());
    // With 7 days, a streak of 0 gives index 0, 3 gives 2 and 12 gives 6. With no days the minimum
    // is 0 and the result -1; std::clamp would not allow an upper bound below its lower bound of
    // 1.
    return std::min(std::max(UserData::userStats().DailySessionStreak, 1), days) - 1;
}

bool RewardController::TodayRewardAvailable()
{
    const auto& stats = UserData::userStats();
    // Compares day numbers: a claim on day 100 closes day 100 and leaves day 101 open. The answer
    // is only as fresh as todayTimestamp, so callers check for a date change first.
    return Common::DaysFromMillenium(stats.LastClaimedDailyRewardDate) < stats.todayTimestamp;
}

TimeSpan RewardController::TimeUntilNextDailyReward()
{
    return UserData::userStats().LastClaimedDailyRewardDate.AddDays(1) - DateTime::Now();
}

DayRewardConfig RewardController::GetDayRewardConfig(int rewardDayIndex)
{
    const auto& days = instance().dailyRewardConfig.DailyRewards;
    // The empty list is handled first, because the upper bound of the clamp would be -1. A
    // negative index gives the first day.
    return days.empty() ? DayRewardConfig() : days[std::clamp(rewardDayIndex, 0, static_cast<int>(days.size()) - 1)];
}

Task<> RewardController::GrantTodayReward(bool animate)
{
    // Must come before the checks below, which read the day number and the streak from these
    // statistics.
    UserData::userStats().CheckForLocalDateChange();
    // The claim is registered only after the animation, so the date alone would let a second call
    // through while the first is still presenting.
    if (!TodayRewardAvailable() || instance().dailyClaim.IsRunning())
        return Completed();
    const int index = TodayRewardIndex();
    if (index < 0) {
        instance().LogException(
            std::out_of_range(Format("RewardController : RewardIndex is {0}", index).toStdString()));
        return Completed();
    }
    // Kept in the instance so that later calls can see that the claim is running.
    instance().dailyClaim = GrantDailyReward(GetDayRewardConfig(index), animate);
    return instance().dailyClaim;
}

Task<> RewardController::GrantDailyReward(DayRewardConfig config, bool animate)
{
    auto& stats = UserData::userStats();
    // The last active day rather than the clock's: with the clock set back, the claim would never catch up with it.
    const DateTime day = Common::MilleniumTimestampToDate(stats.todayTimestamp);
    const bool extraEarned = co_await Present(config, animate && instance().dailyRewardConfig.RewardAnimationEnabled);
    // The gems and the claim are in different files: a kill between the two saves must not pay the day twice.
    SaveJournal::instance().SaveTogetherOrLog([&] {
        stats.RegisterDailyRewardClaimed(day);
        Pay(config, extraEarned);
        stats.Save();
    });
}

Task<> RewardController::ShowDailyRewardCalendar()
{
    return DailyRewardCalendarEnabled() ? UI::ModalManager::RequestDailyRewardCalendar() : Completed();
}

} // namespace Vorlane
