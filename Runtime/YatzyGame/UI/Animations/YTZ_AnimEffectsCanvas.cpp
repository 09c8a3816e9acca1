/*
 * Brings up the layer for the flying dice and takes it away. It starts inactive; Show activates it
 * and fades the background in, and a fade out deactivates it when its tween completes.
 */
#include "Runtime/YatzyGame/UI/Animations/YTZ_AnimEffectsCanvas.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Widgets/Button.h"

namespace Yatzy::UI {

void YTZ_AnimEffectsCanvas::OnCreated()
{
    SoftSingletonBehaviour::OnCreated();
    node()->SetActive(false);
    // A second canvas removes itself without subscribing, so one tap raises the skip event once.
    if (instance() == this)
        btnSkipFlight->Clicked.Subscribe(this, &OnSkipClicked);
    else
        Destroy(node());
}

void YTZ_AnimEffectsCanvas::Show()
{
    node()->SetActive(true);
    FadeInBackground();
}

void YTZ_AnimEffectsCanvas::FadeInBackground()
{
    // A fade still running would otherwise work against this one on the same opacity.
    Tween::CancelAll(background);
    background->setOpacity(0);
    Tween::Alpha(background, 1, fadeInDuration);
}

void YTZ_AnimEffectsCanvas::FadeOutBackground()
{
    Tween::CancelAll(background);
    background->setOpacity(1);
    Tween::Alpha(background, 0, fadeInDuration).OnComplete([this] { node()->SetActive(false); });
}

TEMPLATE_TYPE(YTZ_AnimEffectsCanvas);

} // namespace Yatzy::UI

#include "moc_YTZ_AnimEffectsCanvas.cpp"
