#pragma once

#include "Runtime/Rewards/Reward.h"

namespace Vorlane {

/// What the remote configuration pays for one occasion.
struct BaseRewardConfig {
    Reward BaseReward = {};
    /// Offered on top, for watching a video.
    Reward ExtraReward = {};

    RECORD_FIELDS(BaseReward, ExtraReward)
};

} // namespace Vorlane
