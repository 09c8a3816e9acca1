/*
 * Fades a full-screen node in and out through its opacity. FadeIn activates the node before its
 * tween, and FadeOut deactivates it once the tween has ended.
 */
#include "Runtime/UI/Components/VL_LoadingOverlay.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_LoadingOverlay);

void VL_LoadingOverlay::OnCreated()
{
    SingletonBehaviour::OnCreated();
    node()->setOpacity(0);
    node()->SetActive(false);
}

Task<> VL_LoadingOverlay::FadeIn(double duration)
{
    node()->SetActive(true);
    co_await FadeTo(1, duration);
}

Task<> VL_LoadingOverlay::FadeOut(double duration)
{
    co_await FadeTo(0, duration);
    node()->SetActive(false);
}

Task<> VL_LoadingOverlay::FadeTo(double alpha, double duration)
{
    // The time shrinks with the distance left, so an interrupted fade keeps its speed: from
    // opacity 0.5 to 1 at the default 0.2 s it takes 0.1 s.
    const double wholeFade = duration == configuredDuration ? fadeDuration : duration;
    return Tween::Alpha(node(), alpha, wholeFade * std::abs(alpha - node()->opacity())).InRealTime().AsTask();
}

} // namespace Vorlane::UI

#include "moc_VL_LoadingOverlay.cpp"
