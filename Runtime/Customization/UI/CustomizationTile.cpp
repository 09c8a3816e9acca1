/*
 * Runs the animations of a tile: two looping loading pictures and a one-off unlock. The enable
 * methods start tasks that loop until cancelled and keep them in loadingAnimTweens, which both
 * pictures share; EndLoadingAnim cancels everything in it, then fades out and destroys the given
 * picture. PlayUnlock stands apart and completes when its last step does.
 */
#include "Runtime/Customization/UI/CustomizationTile.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"

namespace Vorlane::Customization::UI {
namespace {

constexpr double fullTurn = 360;
constexpr double loadingFadeSeconds = 1;
constexpr double iconPulseScale = 1.5;

} // namespace

TEMPLATE_TYPE(CustomizationTile);

void CustomizationTile::EnableLoadingAnimCircle()
{
    loadingAnimCircle->SetActive(true);
    loadingAnimCircle->SetFillAmount(loadingAnimCircle_FillRange.x());
    loadingAnimTweens.push_back(ChaseTail());
    loadingAnimTweens.push_back(
        Tween::RotateBy(loadingAnimCircle->parentItem(), fullTurn, loadingAnimLoopDuration).Loop().AsTask());
}

void CustomizationTile::EnableLoadingAnimIcon()
{
    loadingAnimIcon->SetActive(true);
    loadingAnimTweens.push_back(Tumble());
    // Half the loop duration per direction makes a full pulse last one loop: with 1 second, 0.5
    // growing and 0.5 shrinking.
    loadingAnimTweens.push_back(Tween::Scale(loadingAnimIcon, iconPulseScale, loadingAnimLoopDuration / 2)
                                    .Ease(Ease::InQuart)
                                    .PingPong()
                                    .AsTask());
}

Task<> CustomizationTile::PlayUnlock()
{
    // Each step is awaited before the next, so the default durations add up to 0.5 + 0.5 + 1 = 2
    // seconds.
    co_await Tween::Alpha(animRoot, 1, animFadeInDuration);
    co_await Tween::Rotate(animLockArc, -animLockAngle, animUnlockDuration).Ease(Ease::InBack);
    co_await Tween::Alpha(costArea, 0, animFadeOutDuration);
}

/// The arc grows at its head, then shrinks from its tail.
Task<> CustomizationTile::ChaseTail()
{
    const double shortest = loadingAnimCircle_FillRange.x();
    const double longest = loadingAnimCircle_FillRange.y();
    PaintedGraphic* circle = loadingAnimCircle;
    for (;;) {
        co_await Tween::Value(circle, shortest, longest, loadingAnimLoopDuration)
            .Ease(Ease::InOutQuint)
            .OnUpdate([circle](double fill) { circle->SetFillAmount(fill); });
        // The head angle stays fixed while the fill shrinks. From rotation 0 with the range 0.1 to
        // 0.8 it is 288 degrees, so the rotation ends at 288 - 36 = 252 and the next round grows
        // from there.
        const double head = circle->rotation() + longest * fullTurn;
        co_await Tween::Value(circle, longest, shortest, loadingAnimLoopDuration)
            .Ease(Ease::InOutQuint)
            .OnUpdate([circle, head](double fill) {
                circle->SetFillAmount(fill);
                circle->setRotation(head - fill * fullTurn);
            });
    }
}

Task<> CustomizationTile::Tumble()
{
    for (;;) {
        loadingAnimIcon->setRotation(0);
        co_await Tween::Rotate(loadingAnimIcon, -fullTurn, loadingAnimLoopDuration).Ease(Ease::InOutExpo);
        co_await WaitSeconds(loadingAnimLoopDuration);
    }
}

void CustomizationTile::EndLoadingAnim(Node* picture)
{
    // The exchange leaves the member empty, so a later call does not cancel the same tasks again.
    for (const Task<>& animation : std::exchange(loadingAnimTweens, {}))
        animation.Cancel();
    if (picture)
        Tween::Alpha(picture, 0, loadingFadeSeconds).Ease(Ease::OutExpo).OnComplete([picture] { Destroy(picture); });
}

} // namespace Vorlane::Customization::UI

#include "moc_CustomizationTile.cpp"
