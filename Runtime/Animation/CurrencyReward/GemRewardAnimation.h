#pragma once

#include "Platform/Engine/Templates.h"
#include "Runtime/Animation/CurrencyReward/BaseCurrencyRewardAnimation.h"
#include "Runtime/Localization/LocalizedText.h"

#include <QEasingCurve>

namespace Vorlane::Animations {

/// The pop-up for gems alone: they rain into a wallet, which bounces and grows with each.
class GemRewardAnimation : public BaseCurrencyRewardAnimation {
    Q_OBJECT

public:
    /// How far the wallet squashes along each axis.
    TEMPLATE_VALUE(QPointF, walletAnimationScale, 1.1, 1 / 1.1)
    TEMPLATE_VALUE(QEasingCurve, easeType, QEasingCurve::InQuad)
    /// The share of its fall for which a gem is still unseen.
    TEMPLATE_VALUE(double, fadeInPercent, 0.1)
    TEMPLATE_VALUE(double, gemSpawnDelay, 0.1)
    TEMPLATE_VALUE(double, falloutDuration, 0.6)
    TEMPLATE_VALUE(double, maxGemAngle, 90)
    /// Gems start at the source's centre and fall to the target's centre.
    TEMPLATE_REF(Node, gemSource)
    TEMPLATE_REF(Node, gemTarget)
    TEMPLATE_REF(Node, wallet)
    /// A `Scale` transform of the wallet.
    TEMPLATE_REF(QObject, walletSquash)
    TEMPLATE_REF(Label, gemCountText)
    TEMPLATE_REF(QQmlComponent, gemTemplate)
    TEMPLATE_REF(LocalizedText, bonusMessage)
    TEMPLATE_REF(Label, extraGemsText)

    /// The time between two of that many gems: they all leave within 0.2 to 1.5 seconds.
    double ClampGemSpawnDelay(int gemsToAward) const;

private:
    void OnOpening() override;
    Task<> PlayBaseRewardAnim() override;
    Task<> RevealButtons() override;
    Task<> OnExtraRewardGranted() override;
    void RevealContinueButton() override;

    Task<> C_BaseRewardAnim();
    Task<> C_ExtraRewardAnim();
    /// That many gems fall one after the other into the wallet, which then comes to rest.
    Task<> C_AnimateReward(int gemsToAward);
    Task<> SpawnGem(double startDelay, double fadeoutDuration, int worth);
    /// The wallet bounces, and counts the gem half-way through.
    Task<> OnGemEnterWallet(Node* gem, double fadeoutDuration, int worth);
    void BounceWallet(double duration);
    /// The wallet comes to rest at the size that its gems have given it.
    void Cleanup();
    void Squash(double amount);
    void IncrementGemCount(int worth);
    /// The gems counted into the wallet so far, with a plus once there are any.
    QString GemCountStr() const;

    int walletGemCount = 0;
    /// The gems of the reward and of the extra reward.
    int baseGems = 0;
    int extraGems = 0;
    /// The gems this pop-up has shown so far: the base, then the extra ones once earned.
    int gemAwarded = 0;
};

} // namespace Vorlane::Animations
