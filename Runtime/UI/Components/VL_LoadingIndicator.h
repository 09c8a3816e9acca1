#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::UI {

/// A pulsing circle with an optional percentage, which never shows for less than `minimumDuration`.
class VL_LoadingIndicator : public Behaviour {
    Q_OBJECT

public:
    /// Answers from 0 to 1.
    using ProgressProvider = std::function<double()>;

    /// Without `clearScheduledHide`, a hide that was asked for while the indicator was inactive begins now.
    void Show(bool clearScheduledHide = true);
    /// Calls back when the indicator has faded out. While it is inactive, the hide is only noted for `Show`.
    void Hide(std::function<void()> callback = nullptr);
    void SetProgressProvider(ProgressProvider provider);

    void Play();
    void Stop();
    /// Takes the label's text as the format of the percentage.
    void Initialize();
    void Setup();
    void Resize();

    Event<> OnResize;

    TEMPLATE_REF(Platform::Node, contentRT)
    TEMPLATE_REF(Platform::Node, pulsingCircleRT)
    TEMPLATE_REF(Platform::Node, vlIconRT)
    TEMPLATE_REF(Platform::Label, progressText)
    TEMPLATE_VALUE(bool, startOnCreated, true)
    TEMPLATE_VALUE(double, pulsingMinScale, 1)
    TEMPLATE_VALUE(double, pulsingMaxScale, 1)
    /// Of growing and shrinking together.
    TEMPLATE_VALUE(double, pulsingDuration, 1)
    TEMPLATE_VALUE(double, spacing, 0)
    TEMPLATE_VALUE(double, fadeInDuration, 0)
    TEMPLATE_VALUE(double, fadeOutDuration, 0)
    TEMPLATE_VALUE(double, minimumDuration, 1)
    Ease easeType = Ease::Linear;

private:
    void OnCreated() override;
    void OnUpdate() override;

    void FadeIn();
    Task<> FadeOut(std::function<void()> callback);

    ProgressProvider progressProvider;
    QString progressTextTemplate;
    std::optional<std::function<void()>> scheduledHideCommand;
    double playingTime = 0;
    bool isPlaying = false;
};

} // namespace Vorlane::UI
