/*
 * Shows a pulsing circle and fades it out again. `Show` activates the node, lays it out, fades it
 * in and starts `playingTime` from 0, which `FadeOut` later holds against the minimum. A hide that
 * comes while the node is inactive waits in `scheduledHideCommand` until `Show` drops it or
 * carries it out.
 */
#include "Runtime/UI/Components/VL_LoadingIndicator.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_LoadingIndicator);

void VL_LoadingIndicator::OnCreated()
{
    // `OnUpdate` writes over the label's text, so the format is taken before anything is shown.
    Initialize();
    if (startOnCreated)
        Show();
    else
        node()->SetActive(false);
}

void VL_LoadingIndicator::OnUpdate()
{
    if (!isPlaying)
        return;
    playingTime += Clock::DeltaTime();
    // A progress of 0.426 goes into the format as 43.
    if (progressProvider)
        progressText->SetText(Format(progressTextTemplate, RoundToInt(progressProvider() * 100)));
}

void VL_LoadingIndicator::Show(bool clearScheduledHide)
{
    // Comes first, because `Hide` asks whether the node is active and would otherwise just note
    // the command again.
    node()->SetActive(true);
    Setup();
    FadeIn();
    Play();
    if (clearScheduledHide)
        scheduledHideCommand.reset();
    else if (scheduledHideCommand)
        Hide(*scheduledHideCommand);
}

void VL_LoadingIndicator::Hide(std::function<void()> callback)
{
    if (node()->IsActiveInHierarchy())
        FadeOut(std::move(callback)).Forget();
    else
        scheduledHideCommand = std::move(callback);
}

void VL_LoadingIndicator::SetProgressProvider(ProgressProvider provider)
{
    progressProvider = std::move(provider);
    progressText->SetActive(progressProvider != nullptr);
    // The label counts towards the content's size, so showing or hiding it calls for a new layout.
    Resize();
}

void VL_LoadingIndicator::Play()
{
    // Ends an earlier pulse, so that two do not scale the circle at once.
    Stop();
    isPlaying = true;
    playingTime = 0;
    Tween::Scale(pulsingCircleRT, pulsingMaxScale, pulsingDuration / 2).Ease(easeType).PingPong();
}

void VL_LoadingIndicator::Stop()
{
    isPlaying = false;
    Tween::CancelAll(pulsingCircleRT);
}

void VL_LoadingIndicator::Initialize()
{
    progressTextTemplate = progressText->Text();
}

void VL_LoadingIndicator::Setup()
{
    progressText->SetActive(progressProvider != nullptr);
    Resize();
    pulsingCircleRT->setScale(pulsingMinScale);
}

void VL_LoadingIndicator::Resize()
{
    // Makes room for the circle at its largest, so the content keeps its size during the pulse. A
    // circle 40 high with a `pulsingMaxScale` of 1.5 takes 60, and a `spacing` of 10 with a label
    // 20 high makes the content 90 high.
    const double circle = pulsingCircleRT->height() * pulsingMaxScale;
    if (progressText->IsActive())
        contentRT->Resize({std::max(circle, progressText->width()), circle + spacing + progressText->height()});
    else
        contentRT->Resize({circle, circle});
    // Centred in the circle's room and not in the whole content, which the label makes taller.
    for (Node* centred : {pulsingCircleRT.data(), vlIconRT.data()})
        centred->setY((circle - centred->height()) / 2);
    OnResize.Raise();
}

void VL_LoadingIndicator::FadeIn()
{
    // A fade-out that is still running would pull the opacity the other way.
    Tween::CancelAll(node());
    node()->setOpacity(fadeInDuration > 0 ? 0 : 1);
    Tween::Alpha(node(), 1, fadeInDuration);
}

Task<> VL_LoadingIndicator::FadeOut(std::function<void()> callback)
{
    // The fade counts towards the minimum. With a `minimumDuration` of 1, a `fadeOutDuration` of
    // 0.2 and 0.3 seconds played, the wait is 0.5 seconds; a negative rest becomes 0.
    co_await WaitSeconds(std::max(minimumDuration - fadeOutDuration - playingTime, 0.0));
    Tween::CancelAll(node());
    co_await Tween::Alpha(node(), 0, fadeOutDuration);
    Stop();
    pulsingCircleRT->setScale(pulsingMinScale);
    // Runs after the fade, while the node is still active.
    if (callback)
        callback();
    node()->SetActive(false);
}

} // namespace Vorlane::UI

#include "moc_VL_LoadingIndicator.cpp"
