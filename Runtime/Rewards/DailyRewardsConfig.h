/*
 * Describes the calendar as a list with one reward per day, and can build a week of gem rewards.
 */
#pragma once

#include "Runtime/Rewards/BaseRewardConfig.h"

namespace Vorlane {

struct DayRewardConfig : BaseRewardConfig {};

/// The calendar of rewards for coming back day after day.
struct DailyRewardsConfig {
    static constexpr int daysInAWeek = 7;

    bool Enabled = false;
    std::vector<DayRewardConfig> DailyRewards = std::vector<DayRewardConfig>(daysInAWeek);
    bool RewardAnimationEnabled = true;

    static DailyRewardsConfig Default()
    {
        // The list is emptied first because its initializer holds seven blank days: the loop
        // appends, and would otherwise end with 14.
        DailyRewardsConfig config{.DailyRewards = {}};
        for (const int gems : {20, 20, 20, 20, 20, 50, 100})
            config.DailyRewards.emplace_back().BaseReward.Currencies = {{Currencies::VirtualCurrencyType::GEMS, gems}};
        return config;
    }

    RECORD_FIELDS(Enabled, DailyRewards, RewardAnimationEnabled)
};

} // namespace Vorlane
