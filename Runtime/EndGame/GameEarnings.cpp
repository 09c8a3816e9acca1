/*
 * Settles what a finished game pays. Keep works out reward and experience first, then grants them
 * inside one journal change, after the caller's own changes, and last wraps the paid currencies
 * for the counters. A file error in that change is logged by the journal, so the caller still gets
 * its earnings.
 */
#include "Runtime/EndGame/GameEarnings.h"

#include "Runtime/Files/SaveJournal.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Rewards/RewardController.h"

namespace Vorlane::EndGame {
namespace {

constexpr auto gameEndAction = "GameEnd";

} // namespace

GameRewardConfig GameEarnings::CurrentGameReward()
{
    const auto& info = GameflowController::CurrentGameInfo();
    return RewardController::GetGameRewardConfig(info ? info->GameModeName : QString());
}

GameEarnings GameEarnings::Keep(bool win, const std::function<void()>& complete)
{
    const int gain = PlayerProfileController::GetXPGain(gameEndAction);
    // Both levels start equal, so with the profile off the result carries the gain but crosses no
    // level.
    GameEarnings earned{
        .reward = CurrentGameReward().GetBaseReward(win),
        .xp = {.levelBefore = PlayerProfileController::CurrentLevel(),
               .xpBefore = PlayerProfileController::XP(),
               .gain = gain,
               .levelAfter = PlayerProfileController::CurrentLevel()},
        .xpGranted = PlayerProfileController::IsPlayerProfileActive(),
    };
    SaveJournal::instance().SaveTogetherOrLog([&] {
        if (complete)
            complete();
        RewardController::GrantReward(earned.reward);
        if (earned.xpGranted)
            earned.xp = PlayerProfileController::GainXPAtOnce(gain);
    });
    using Currencies::UI::HeldBackAmounts;
    // The grant above may have replaced earned.xp, so its level reward can be wrapped only now.
    earned.rewardUnshown = std::make_shared<HeldBackAmounts>(earned.reward.Currencies);
    earned.levelRewardUnshown = std::make_shared<HeldBackAmounts>(earned.xp.levelReward.Currencies);
    return earned;
}

} // namespace Vorlane::EndGame
