/*
 * Plays one currency reward in three steps. Init stores the amount and hides the number, Reveal
 * bursts the icons out and counts the number up, and AnimateReward sends the icons to a target.
 * The steps have to run in that order: Reveal takes its burst directions from the icons' template
 * positions and its count from Init, and AnimateReward starts from wherever the hovering icons
 * are. Both tasks finish by waiting out their own timing, so a caller can await one and then start
 * the next.
 */
#include "Runtime/Animation/CurrencyReward/VCRewardAnimationItem.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Misc/ColorPalette.h"

#include <QLineF>

namespace Vorlane::Animations {

TEMPLATE_TYPE(VCRewardAnimationItem);

namespace {

constexpr double burstSpread = 1.5;
constexpr double hoverHeight = 10;
constexpr double hoverDuration = 1;
constexpr double amountHideDuration = 0.2;
constexpr double arrivalFadeDuration = 0.05;

double FlightDistance(const Node* entity, const QQuickItem* target)
{
    return QLineF(entity->AnchoredPosition(), entity->AnchoredPositionOver(target)).length();
}

} // namespace

void VCRewardAnimationItem::Init(Currencies::VirtualCurrencyType type, int shownAmount)
{
    vcType = type;
    amount = shownAmount;
    amountDisplay->setScale(0);
    amountDisplay->SetText("0");
    amountDisplay->SetOutlineColor(ColorPalette::instance().GetColor(VL_Color::primary));
}

Task<> VCRewardAnimationItem::Reveal()
{
    const double duration = revealDuration + revealSubDuration;
    for (Node* entity : currencyEntities) {
        // Both end values are read here, while the icon still has its template pose. Collapsing it
        // to the centre first would make the targets zero, and it would neither move nor grow.
        Tween::Move(entity, entity->AnchoredPosition() * burstSpread, duration).Ease(revealEaseType);
        Tween::Scale(entity, entity->scale(), revealDuration).Ease(revealEaseType);
        entity->SetAnchoredPosition({});
        entity->setScale(0);
    }
    // The number waits for the icons to grow: with the default durations it pops up and counts
    // from 0.8 to 1.0 seconds, ending together with the burst.
    Tween::Scale(amountDisplay, 1, revealSubDuration).Ease(Ease::OutBack).Delay(revealDuration);
    Tween::Value(this, 0, amount, revealSubDuration).Delay(revealDuration).OnUpdate([this](double value) {
        amountDisplay->SetText(QString::number(RoundToInt(value)));
    });
    co_await WaitSeconds(duration);

    for (Node* entity : currencyEntities) {
        Tween::MoveY(entity, entity->AnchoredPosition().y() + hoverHeight, hoverDuration)
            .Ease(Ease::InOutSine)
            .Delay(Random::Range(0.0, hoverDuration))
            .PingPong();
    }
}

Task<> VCRewardAnimationItem::AnimateReward(const QQuickItem* target)
{
    Tween::Scale(amountDisplay, 0, amountHideDuration).Ease(Ease::InBack).Delay(moveToWalletDuration / 2);
    // Starting at 1 avoids a division by zero when the icons already lie on the target.
    double farthest = 1;
    for (const Node* entity : currencyEntities)
        farthest = std::max(farthest, FlightDistance(entity, target));
    for (Node* entity : currencyEntities) {
        // Flight time follows distance: with a farthest icon at 400 and the default one second, an
        // icon at 200 lands after 0.5 seconds.
        const double duration = moveToWalletDuration * FlightDistance(entity, target) / farthest;
        // The hover repeats without end and would fight the flight over the position. Cancelling
        // has to come before the new tweens, or they would be cancelled too.
        Tween::CancelAll(entity);
        Tween::Move(entity, entity->AnchoredPositionOver(target), duration).Ease(animEaseType);
        // The fade covers the last 0.05 seconds of the flight; a shorter flight starts fading at
        // once.
        Tween::Alpha(entity, 0, arrivalFadeDuration).Delay(std::max(duration - arrivalFadeDuration, 0.0));
    }
    co_await WaitSeconds(moveToWalletDuration);
}

} // namespace Vorlane::Animations

#include "moc_VCRewardAnimationItem.cpp"
