/*
 * Runs the celebration as one coroutine, started on enabling and cancelled on disabling. The rays
 * turn throughout while emblem, confetti and toast follow one another, and the window is told when
 * the toast stands and when the hold is over.
 */
#include "Runtime/YatzyGame/UI/Animations/YTZ_InnerParent.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Particles.h"
#include "Runtime/YatzyGame/UI/Animations/YTZ_YatzyAnimation.h"

namespace Yatzy::UI {
namespace {

constexpr double emblemSeconds = 0.35;
constexpr double toastSeconds = 0.25;
constexpr double holdSeconds = 1.6;

} // namespace

void YTZ_InnerParent::OnEnabled()
{
    playing = Play();
}

void YTZ_InnerParent::OnDisabled()
{
    playing.Cancel();
}

Task<> YTZ_InnerParent::Play()
{
    // 0.35 + 0.25 + 1.6 = 2.2 seconds, so at 40 degrees per second the rays turn by 88 degrees and
    // stop about when the steps below end.
    constexpr double wholeSeconds = emblemSeconds + toastSeconds + holdSeconds;
    for (Node* rays : rotateRects)
        Tween::RotateBy(rays, rotationSpeed * wholeSeconds, wholeSeconds);
    emblem->setScale(0);
    toast->setScale(0);

    co_await Tween::Scale(emblem, 1, emblemSeconds).Ease(Ease::OutBack);
    confetti->Play();
    co_await Tween::Scale(toast, 1, toastSeconds).Ease(Ease::OutBack);
    yatzyAnimation->OnToastVisible();
    co_await WaitSeconds(holdSeconds);
    yatzyAnimation->OnAnimationComplete();
}

TEMPLATE_TYPE(YTZ_InnerParent);

} // namespace Yatzy::UI

#include "moc_YTZ_InnerParent.cpp"
