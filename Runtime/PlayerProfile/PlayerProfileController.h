#pragma once

#include "Runtime/AssetBundles/ABAddress.h"
#include "Runtime/BaseService.h"
#include "Runtime/PlayerProfile/LevelsConfig.h"
#include "Runtime/Rewards/BaseRewardConfig.h"

#include <memory>

namespace Vorlane {

class PlayerProfileData;
template <class T>
class ObjectLocalFile;

/// What leaving one level pays.
struct LevelRewardConfig : BaseRewardConfig {};

/// Where a grant of experience took the profile, for a screen that shows it once it is kept.
struct XPProgress {
    int levelBefore = 1;
    /// Inside `levelBefore`.
    int xpBefore = 0;
    int gain = 0;
    int levelAfter = 1;
    /// What leaving the levels from `levelBefore` to `levelAfter` paid.
    Reward levelReward;
};

/// The player's name, avatar, level and experience.
///
/// Grants and level-ups take turns, so that no level is paid twice, and outlive the screen that asked for them.
class PlayerProfileController : public BaseService<PlayerProfileController> {
public:
    PlayerProfileController();
    ~PlayerProfileController() override;

    static inline Event<QString> UsernameChange;
    static inline Event<ABAddress> AvatarChange;

    static bool IsPlayerProfileActive() { return instance().active; }

    static QString Username();
    static void SetUsername(const QString& value);

    /// Empty until one is chosen.
    static QString AvatarName();
    static void SetAvatar(const QString& value);
    /// The placeholder until one is chosen.
    static ABAddress AvatarImageAddress();
    static ABAddress AvatarBotAddress();
    static const std::vector<ABAddress>& Avatars();

    static int CurrentLevel();
    /// The experience gathered inside the current level.
    static int XP();
    /// What it takes to leave the level.
    static int GetTotalXpForLevel(int level) { return instance().levels.Requirement(level); }
    static int GetRemainingXpForLevel(int level);
    static int GetLevelUpCount(int level, int xp) { return instance().levels.LevelUpCount(level, xp); }
    /// 0 for an action that earns none.
    static int GetXPGain(const QString& action);

    /// `animate` is about the experience bar: a level-up is always animated.
    static Task<> GrantXP(const QString& action, bool animate) { return GrantXP(GetXPGain(action), animate); }
    static Task<> GrantXP(int xp, bool animate);
    /// Crosses the levels that the experience has already earned.
    static Task<> TryLevelUp(bool reward, bool animate);
    /// Pays the reward for leaving the level; false when there is none.
    static Task<bool> GrantLevelReward(int level, bool animate);
    /// Adds the experience, crosses the levels that it reaches and pays them, at once and saved as one change, which
    /// may be part of a larger one: for the end of a game, whose screen only shows what it earned. A level that is
    /// being celebrated meanwhile is paid here, and not again when its celebration ends.
    static XPProgress GainXPAtOnce(int xp);

protected:
    Task<> InitializeInternal() override;

private:
    /// Loaded on first use.
    static PlayerProfileData& Profile();
    std::optional<LevelRewardConfig> GetLevelRewardConfig(int level) const;
    Reward RewardForLeaving(int firstLevel, int count) const;

    Task<> Enqueue(std::function<Task<>()> step);
    Task<> RunAfter(Task<> previous, std::function<Task<>()> step);
    Task<> GainXP(int xp, bool animate);
    Task<> CrossLevels(bool reward, bool animate);
    /// Pays the levels up to `newLevel` unless they have been paid already, and saves them as left with the payment.
    static void PayLevelsUpTo(int newLevel, const Reward& earned);
    static void AdvanceTo(int newLevel);

    bool active = false;
    LevelsConfig levels;
    std::vector<std::optional<LevelRewardConfig>> levelRewards;
    std::unique_ptr<ObjectLocalFile<PlayerProfileData>> profileFile;
    Task<> lastInQueue;
};

} // namespace Vorlane
