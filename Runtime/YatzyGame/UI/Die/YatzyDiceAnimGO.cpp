/*
 * Flies a picture of a die from its slot to a score tile as a chain of tweens. `FlyToTarget`
 * stores the flight's data, puts the nodes back to their start and runs `Fly`, whose task is kept
 * in `flight` so that a skip can cancel it. Copies start one after another by index, and the one
 * at index 0 also runs the landing effects and shows and fades the shared canvas.
 */
#include "Runtime/YatzyGame/UI/Die/YatzyDiceAnimGO.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Picture.h"
#include "Runtime/YatzyGame/UI/Animations/YTZ_AnimEffectsCanvas.h"

namespace Yatzy::UI {
namespace {

constexpr double circleSeconds = 0.5;
constexpr double ellipseSeconds = 0.6;
constexpr double pointsSeconds = 1;

struct Scales {
    double from;
    double to;
};
constexpr Scales trailScale{0.8, 0.4};
constexpr Scales ellipseScale{0.43, 0.61};
constexpr Scales circleScale{0.257, 0.577};
constexpr Scales pointsScale{2, 1};

/// Fades a node to `peak` and then out again.
void Flare(Node* effect, double peak, double delay, double riseSeconds, double fallSeconds)
{
    // The fall starts from the rise's completion, so the two fades never compete for the opacity.
    Tween::Alpha(effect, peak, riseSeconds).Delay(delay).OnComplete([=] { Tween::Alpha(effect, 0, fallSeconds); });
}

} // namespace

void YatzyDiceAnimGO::OnEnabled()
{
    YTZ_AnimEffectsCanvas::OnSkipAnimationClicked.Subscribe(this, &YatzyDiceAnimGO::OnSkipClicked);
}

void YatzyDiceAnimGO::OnDisabled()
{
    YTZ_AnimEffectsCanvas::OnSkipAnimationClicked.Unsubscribe(this);
}

Task<> YatzyDiceAnimGO::FlyToTarget(const Node* from, const Node* to, int index, Sprite sprite, int tilePoints)
{
    source = from;
    target = to;
    diceIndex = index;
    points = tilePoints;
    if (Leads()) {
        node()->SetAsLastSibling();
        YTZ_AnimEffectsCanvas::instance()->Show();
    }

    // The resets read the source, target, index and points, so those fields must be set first.
    DiceImageReset(sprite);
    EllipseReset();
    CircleReset();
    txtPointsReset();
    node()->SetActive(true);

    flight = Fly();
    // Waits through a cancelled flight too, so a skip lets the caller carry on.
    co_await Settled(flight);
}

Task<> YatzyDiceAnimGO::Fly()
{
    co_await DiceImageAnimate();
    // The other copies are done once they land.
    if (!Leads())
        co_return;
    AnimateCircle(circleSeconds);
    AnimatePoints(pointsSeconds);
    // Only the glow is awaited: the canvas starts to fade after 0.6 s, while the points are still
    // settling.
    co_await EllipseAnimate(ellipseSeconds);
    HideEffectsCanvas();
}

void YatzyDiceAnimGO::OnSkipClicked()
{
    // A click that comes when this copy is not flying must leave its nodes alone.
    if (!flight.IsRunning())
        return;
    DiceImageReset({});
    EllipseReset();
    CircleReset();
    HideEffectsCanvas();
    flight.Cancel();
}

void YatzyDiceAnimGO::HideEffectsCanvas()
{
    if (Leads())
        YTZ_AnimEffectsCanvas::instance()->FadeOutBackground();
}

void YatzyDiceAnimGO::DiceImageReset(const Sprite& sprite)
{
    Tween::CancelAll(img);
    img->SetActive(false);
    img->SetSprite(sprite);
    img->setOpacity(1);
    img->setRotation(0);
    // Starts with the size and place of the source, so the copy covers it exactly.
    img->Resize(source->size());
    img->SetAnchoredPosition(img->AnchoredPositionOver(source));

    Tween::CancelAll(trail);
    trail->setOpacity(0);
    trail->setScale(trailScale.from);
}

void YatzyDiceAnimGO::EllipseReset()
{
    ResetEffect(ellipseFx, ellipseScale.from);
}

void YatzyDiceAnimGO::CircleReset()
{
    ResetEffect(circle, circleScale.from);
}

void YatzyDiceAnimGO::txtPointsReset()
{
    txtPoints->SetText(QString::number(points));
    ResetEffect(txtPoints, pointsScale.from);
}

void YatzyDiceAnimGO::ResetEffect(Node* effect, double scale)
{
    Tween::CancelAll(effect);
    // Copies that do not lead keep their effects switched off.
    effect->SetActive(Leads());
    effect->SetAnchoredPosition(effect->AnchoredPositionOver(target));
    effect->setOpacity(0);
    effect->setScale(scale);
}

Task<> YatzyDiceAnimGO::DiceImageAnimate()
{
    // With the default values the die at index 3 leaves after 0.18 s and lands at 0.63 s.
    const double delay = delayBetweenDices * diceIndex;
    const QPointF landing = img->AnchoredPositionOver(target);

    img->SetActive(true);
    Tween::MoveX(img, landing.x(), animDuration).Ease(xEase).Delay(delay);
    Tween::MoveY(img, landing.y(), animDuration).Ease(yEase).Delay(delay);
    Tween::RotateBy(img, rotatedegrees, animDuration).Ease(rotEase).Delay(delay);
    Tween::Size(img, target->size() / 2, animDuration).Ease(sizeEase).Delay(delay);
    // By default the fade starts 0.315 s into the flight and lasts about 0.2 s, so it ends shortly
    // after the landing.
    Tween::Alpha(img, 0, 0.45 * animDuration).Delay(delay + 0.7 * animDuration);

    constexpr double trailRiseSeconds = 0.6;
    constexpr double trailFallSeconds = 13.0 / 30;
    constexpr double trailShrinkSeconds = 7.0 / 30;
    Flare(trail, 1, delay, trailRiseSeconds, trailFallSeconds);
    // The trail shrinks only once it has reached full opacity.
    Tween::Scale(trail, trailScale.to, trailShrinkSeconds).Delay(delay + trailRiseSeconds);

    // Covers the movement alone; the fades of the picture and the trail may outlast it.
    return WaitSeconds(delay + animDuration);
}

Task<> YatzyDiceAnimGO::EllipseAnimate(double duration)
{
    constexpr double peak = 0.2;
    // The two shares add up to the whole duration, so the glow is gone just as its growth ends.
    Flare(ellipseFx, peak, 0, 0.25 * duration, 0.75 * duration);
    return Tween::Scale(ellipseFx, ellipseScale.to, duration).AsTask();
}

void YatzyDiceAnimGO::AnimateCircle(double duration)
{
    // For 0.5 s: a wait of 0.225, a rise of 0.05 and a fall of 0.225, ending together with the
    // scaling.
    const double delay = 0.45 * duration;
    Flare(circle, 1, delay, 0.1 * duration, 0.45 * duration);
    Tween::Scale(circle, circleScale.to, duration - delay).Delay(delay);
}

void YatzyDiceAnimGO::AnimatePoints(double duration)
{
    Tween::Alpha(txtPoints, 1, 0.75 * duration);
    // Starts at 0.3 and ends at 0.96 of the duration, after the text has become opaque.
    Tween::Scale(txtPoints, pointsScale.to, 0.66 * duration).Ease(Ease::InQuad).Delay(0.3 * duration);
}

TEMPLATE_TYPE(YatzyDiceAnimGO);

} // namespace Yatzy::UI

#include "moc_YatzyDiceAnimGO.cpp"
