#pragma once

#include "Runtime/Animation/AnimType.h"
#include "Runtime/BaseService.h"
#include "Runtime/Rewards/Reward.h"

namespace Vorlane {
class XPGainAnimation;
}

namespace Vorlane::Currencies::UI {
class VCDisplayer;
}

namespace Vorlane::Animations {

/// Plays the animations that present what the player earns, on a canvas that outlives every scene. Several may play
/// at once. None grants what it shows: the caller does, once it has ended, or the level-up's `pay` on the way.
class AnimationController : public BaseService<AnimationController> {
public:
    /// With `autoContinue` the pop-up closes by itself when there is nothing to ask. An empty reward shows nothing.
    static Task<> PlayRewardAnimation(Reward reward, bool autoContinue);
    /// True when the player earned the extra reward by watching a video.
    static Task<bool> PlayRewardAnimation(Reward reward, Reward extraReward, bool autoContinue);
    /// Flies the amount to a counter strip, by default the top bar's; ends at once when there is none.
    static Task<> PlayVCAnimation(Currencies::VirtualCurrencyType vcType, int amount,
                                  Currencies::UI::VCDisplayer* vcDisplayer = nullptr);

    static Task<> PlayXPGainAnimation(int xp);
    /// Calls `pay`, which pays the reward and saves the level, once the reward has been shown; without it, it only
    /// shows a level that has been paid already.
    static Task<> PlayLevelUpAnimation(int newLevel, const Reward& reward, std::function<void()> pay);

    static bool UseEndAnimation();
    /// For a loss, an empty message gives way to a consoling one.
    static Task<> PlayEndAnimation(AnimType animType, QString customMsg = {}, QString customMsgAdditional = {});

    static Node* AnimationRoot();
    static QString GetDynamicCurrenciesAnimationTemplate();
    static QString GetDynamicCurrencyAnimationItemTemplate(Currencies::VirtualCurrencyType type);
    static QString GetWinAnimationTemplate();
    static QString GetLoseAnimationTemplate();

protected:
    Task<> SetupInternal() override;

private:
    Ref<Node> animationRoot;
    Ref<XPGainAnimation> xpGainAnimation;
};

} // namespace Vorlane::Animations
