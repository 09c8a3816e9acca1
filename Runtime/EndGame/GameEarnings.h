#pragma once

#include "Runtime/Currencies/UI/HeldBackAmounts.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"
#include "Runtime/Rewards/GameRewardsConfig.h"
#include "Runtime/Rewards/Reward.h"

#include <functional>
#include <memory>

namespace Vorlane::EndGame {

/// What a finished game earned. It is kept at the moment its last box is filled, in one change with the game's
/// completion, so that a close or a kill at any moment afterwards finds either the last turn as it stood or the
/// finished game with all that it earned. The end-of-game screen only shows it.
struct GameEarnings {
    /// The current mode's reward for the outcome.
    Reward reward;
    /// The experience of a finished game and the levels that it crossed, as they were kept; while the profile is off,
    /// what it would have brought.
    XPProgress xp;
    bool xpGranted = false;
    /// Each keeps the counters at the old balance until the end screen has shown it.
    std::shared_ptr<Currencies::UI::HeldBackAmounts> rewardUnshown;
    std::shared_ptr<Currencies::UI::HeldBackAmounts> levelRewardUnshown;

    /// The guided first game may come before any mode was started; it pays like the default mode.
    [[nodiscard]] static GameRewardConfig CurrentGameReward();
    /// Pays the reward, grants the experience while the profile is on, and saves both together with what `complete`
    /// saves, such as the statistics and the cleared marker of the game.
    static GameEarnings Keep(bool win, const std::function<void()>& complete = {});
};

} // namespace Vorlane::EndGame
