/*
 * Keeps the player's profile in a local file and turns experience into levels and rewards. Grants
 * and level-ups that may be animated go through a queue in which each step waits for the one
 * before. GainXPAtOnce passes the queue by and may change the profile while a step is waiting for
 * its animation, so steps read the profile afresh after a wait, and the payment checks the level
 * once more. Stored experience counts from the start of the current level, so crossing a level
 * takes its requirement off.
 */
#include "Runtime/PlayerProfile/PlayerProfileController.h"

#include "Platform/Engine/Waits.h"
#include "Runtime/Animation/AnimationController.h"
#include "Runtime/Avatar/AvatarSettings.h"
#include "Runtime/Files/SaveJournal.h"
#include "Runtime/Misc/Utilities/Saturating.h"
#include "Runtime/PlayerProfile/PlayerProfileData.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/Rewards/RewardController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane {

using Animations::AnimationController;

namespace {

constexpr auto avatarBundle = "avatar";

} // namespace

PlayerProfileController::PlayerProfileController()
    : profileFile(std::make_unique<ObjectLocalFile<PlayerProfileData>>("PlayerProfile"))
{
}

// Defined here because the unique_ptr needs the complete file type, which the header only
// declares.
PlayerProfileController::~PlayerProfileController() = default;

Task<> PlayerProfileController::InitializeInternal()
{
    using enum RCVorlaneInternal;
    active = RemoteConfigController::GetRCValueForGeneric(RCVL_PLAYERPROFILE_ACTIVE, false);
    levels = RemoteConfigController::GetRCValueForObject<LevelsConfig>(RCVL_PLAYERPROFILE_LEVELS);
    levelRewards = RemoteConfigController::GetRCValueForObject<decltype(levelRewards)>(RCVL_PLAYERPROFILE_REWARDS);
    // Called for its effect: the file is loaded now, and a player without a name gets one.
    Profile();
    return Completed();
}

PlayerProfileData& PlayerProfileController::Profile()
{
    ObjectLocalFile<PlayerProfileData>& file = *instance().profileFile;
    // LoadOrCreate must fill the instance before OnLoad runs: OnLoad may set the name, which comes
    // back into this method and must find the record there. As setting the name also saves, the
    // tolerance for errors is copied before that too.
    if (!file.instance) {
        file.LoadOrCreate();
        // Like the other records on a device that cannot save: the end of a game waits for its experience points.
        file.instance->objectFile.toleratesSaveErrors = UserData::userStats().objectFile.toleratesSaveErrors;
        file.instance->OnLoad();
    }
    return *file.instance;
}

QString PlayerProfileController::Username()
{
    return Profile().Username.value_or("");
}

void PlayerProfileController::SetUsername(const QString& value)
{
    // A null text would be stored as "never had a name".
    Profile().Username = value.isNull() ? "" : value;
    Profile().Save(true);
    UsernameChange.Raise(value);
}

QString PlayerProfileController::AvatarName()
{
    return Profile().Avatar;
}

void PlayerProfileController::SetAvatar(const QString& value)
{
    Profile().Avatar = value;
    Profile().Save(true);
    // Listeners get an address they can show, which is the placeholder when the new name is empty.
    AvatarChange.Raise(AvatarImageAddress());
}

ABAddress PlayerProfileController::AvatarImageAddress()
{
    return AvatarName().isEmpty() ? AvatarSettings::instance().AvatarPlaceholder
                                  : ABAddress(avatarBundle, AvatarName());
}

ABAddress PlayerProfileController::AvatarBotAddress()
{
    return AvatarSettings::instance().AvatarBot;
}

const std::vector<ABAddress>& PlayerProfileController::Avatars()
{
    return AvatarSettings::instance().Avatars;
}

int PlayerProfileController::CurrentLevel()
{
    return Profile().Level;
}

int PlayerProfileController::XP()
{
    return Profile().Experience;
}

int PlayerProfileController::GetRemainingXpForLevel(int level)
{
    // Negative when a level-up is owed: a requirement of 100 with 120 gathered gives -20.
    return SaturatingAdd(GetTotalXpForLevel(level), -std::int64_t{XP()});
}

int PlayerProfileController::GetXPGain(const QString& action)
{
    const auto& gains = instance().levels.XPGains;
    const auto gain = gains.find(action);
    return gain != gains.end() ? gain->second : 0;
}

Task<> PlayerProfileController::GrantXP(int xp, bool animate)
{
    // The step captures its arguments by value, as it may run long after this call has returned. A
    // gain of 0 or less never enters the queue.
    return xp > 0 ? instance().Enqueue([=] { return instance().GainXP(xp, animate); }) : Completed();
}

Task<> PlayerProfileController::TryLevelUp(bool reward, bool animate)
{
    return instance().Enqueue([=] { return instance().CrossLevels(reward, animate); });
}

// Pays only: the level and the experience stay as they are, and the queue is not used. The reward
// is granted after the animation, if there is one.
Task<bool> PlayerProfileController::GrantLevelReward(int level, bool animate)
{
    const auto config = instance().GetLevelRewardConfig(level);
    if (!config)
        co_return false;
    if (animate)
        co_await AnimationController::PlayRewardAnimation(config->BaseReward, true);
    RewardController::GrantReward(config->BaseReward);
    co_return true;
}

Task<> PlayerProfileController::Enqueue(std::function<Task<>()> step)
{
    // The new task becomes the one that the next step waits for. It is also what the caller gets,
    // so awaiting it covers the whole wait in the queue as well as the step.
    lastInQueue = RunAfter(lastInQueue, std::move(step));
    return lastInQueue;
}

Task<> PlayerProfileController::RunAfter(Task<> previous, std::function<Task<>()> step)
{
    if (previous.IsRunning())
        co_await WaitWhile([&] { return previous.IsRunning(); });
    // Lets go of the finished task, so that it is not held for as long as the step lasts.
    previous = {};
    co_await step();
}

Task<> PlayerProfileController::GainXP(int xp, bool animate)
{
    if (animate)
        co_await AnimationController::PlayXPGainAnimation(xp);
    // The experience is read after the animation, because GainXPAtOnce may have changed it
    // meanwhile.
    Profile().Experience = SaturatingAdd(XP(), xp);
    // Should the app close during the celebration, the level is still owed at the next start.
    Profile().Save(true);
    // Called directly and not through TryLevelUp: this is already a step of the queue, and
    // awaiting another one from inside it would wait for itself.
    co_await CrossLevels(true, true);
}

Task<> PlayerProfileController::CrossLevels(bool reward, bool animate)
{
    const int count = GetLevelUpCount(CurrentLevel(), XP());
    if (count == 0)
        return Completed();
    const int newLevel = CurrentLevel() + count;
    // Worked out before the level moves, so that the celebration shows the very reward that is
    // paid. Without `reward` the levels are still crossed, but pay nothing and are not celebrated.
    const Reward earned = reward ? RewardForLeaving(CurrentLevel(), count) : Reward();
    if (reward && animate) {
        // The payment is handed to the animation as a callback that holds copies, since this
        // method has returned by the time it runs.
        return AnimationController::PlayLevelUpAnimation(newLevel, earned,
                                                         [newLevel, earned] { PayLevelsUpTo(newLevel, earned); });
    }
    // The reward and the new level are saved together, so that one is not kept without the other.
    SaveJournal::instance().SaveTogetherOrLog([&] { PayLevelsUpTo(newLevel, earned); });
    return Completed();
}

XPProgress PlayerProfileController::GainXPAtOnce(int xp)
{
    XPProgress progress{
        .levelBefore = CurrentLevel(), .xpBefore = XP(), .gain = std::max(xp, 0), .levelAfter = CurrentLevel()};
    // As with any grant: no gain, no level, even where a changed table of levels has left the experience past one.
    if (progress.gain == 0)
        return progress;
    SaveJournal::instance().SaveTogetherOrLog([&] {
        Profile().Experience = SaturatingAdd(XP(), progress.gain);
        const int count = GetLevelUpCount(CurrentLevel(), XP());
        // Must come before AdvanceTo, which changes the current level that the reward is counted
        // from.
        progress.levelReward = instance().RewardForLeaving(CurrentLevel(), count);
        RewardController::GrantReward(progress.levelReward);
        AdvanceTo(CurrentLevel() + count);
    });
    progress.levelAfter = CurrentLevel();
    return progress;
}

void PlayerProfileController::PayLevelsUpTo(int newLevel, const Reward& earned)
{
    // While a celebration of the step from 4 to 5 plays, GainXPAtOnce may cross and pay that level
    // itself. The callback then finds level 5 and does nothing.
    if (CurrentLevel() >= newLevel)
        return;
    RewardController::GrantReward(earned);
    AdvanceTo(newLevel);
}

void PlayerProfileController::AdvanceTo(int newLevel)
{
    PlayerProfileData& profile = Profile();
    // With requirements {100, 200}, going from level 1 with 350 to level 3 leaves 50. The target
    // must come from GetLevelUpCount, or the experience could fall below zero.
    for (; profile.Level < newLevel; ++profile.Level)
        profile.Experience -= GetTotalXpForLevel(profile.Level);
    // Saves even when no level was crossed; GainXPAtOnce relies on this to keep its added
    // experience.
    profile.Save(true);
}

Reward PlayerProfileController::RewardForLeaving(int firstLevel, int count) const
{
    Reward total;
    // A level without a configured reward adds an empty one, and a count of 0 gives an empty
    // total.
    for (int level = firstLevel; level < firstLevel + count; ++level)
        total = Reward::MergeRewards({total, GetLevelRewardConfig(level).value_or(LevelRewardConfig()).BaseReward});
    return total;
}

std::optional<LevelRewardConfig> PlayerProfileController::GetLevelRewardConfig(int level) const
{
    // An empty reward, not a missing one, so GrantLevelReward answers true for such a level.
    if (level <= 0)
        return LevelRewardConfig();
    if (levelRewards.empty())
        return std::nullopt;
    // Levels past the end of the table use its last entry: with three entries, level 7 reads the
    // third. An entry may itself be empty, which means no reward.
    return levelRewards[std::min<std::size_t>(level, levelRewards.size()) - 1];
}

} // namespace Vorlane
