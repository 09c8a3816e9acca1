#pragma once

#include "Runtime/Game/GameStartedType.h"
#include "Runtime/Rewards/BaseRewardConfig.h"

namespace Vorlane {

/// What a finished game of one mode pays. The base reward is that of a win.
struct GameRewardConfig : BaseRewardConfig {
    QString GameModeName;
    /// Without one of its own, a draw or a loss pays as a win does.
    std::optional<Reward> DrawReward;
    std::optional<Reward> LoseReward;

    const Reward& WinReward() const { return BaseReward; }

    /// `win` is none for a draw.
    Reward GetBaseReward(std::optional<bool> win) const
    {
        return win == true ? WinReward() : (win ? LoseReward : DrawReward).value_or(BaseReward);
    }

    RECORD_FIELDS(BaseReward, ExtraReward, GameModeName, DrawReward, LoseReward)
};

struct GameRewardsConfig {
    std::vector<GameRewardConfig> GameRewardConfigs;
    bool RewardAnimationEnabled = true;

    /// Ignores case. Null for a mode that has no entry.
    const GameRewardConfig* GetGameRewardConfig(const QString& name) const
    {
        const auto config = std::ranges::find_if(GameRewardConfigs, [&](const GameRewardConfig& each) {
            return each.GameModeName.compare(name, Qt::CaseInsensitive) == 0;
        });
        return config != GameRewardConfigs.end() ? &*config : nullptr;
    }

    RECORD_FIELDS(GameRewardConfigs, RewardAnimationEnabled)
};

/// The older form of `GameRewardConfig`, keyed by the kind of game. A loss pays nothing.
struct BaseModeGameRewardConfig : BaseRewardConfig {
    GameStartedType GameType{};

    static BaseModeGameRewardConfig Default() { return {{{{{Currencies::VirtualCurrencyType::GEMS, 10}}}}}; }
    Reward GetBaseReward(std::optional<bool> win) const { return win == false ? Reward() : BaseReward; }

    RECORD_FIELDS(BaseReward, ExtraReward, GameType)
};

/// The older form for online games, in which every result has its own reward.
struct OnlineModeGameRewardConfig : BaseModeGameRewardConfig {
    Reward DrawReward;
    Reward LoseReward;

    Reward GetBaseReward(std::optional<bool> win) const
    {
        if (!win)
            return DrawReward;
        return *win ? BaseReward : LoseReward;
    }

    RECORD_FIELDS(BaseReward, ExtraReward, GameType, DrawReward, LoseReward)
};

} // namespace Vorlane
