#pragma once

#include "Platform/Engine/Task.h"
#include "Runtime/Misc/SingletonBehaviour.h"

namespace Vorlane::UI {

/// The full-screen fade behind which scenes change. It runs on real time.
class VL_LoadingOverlay : public SingletonBehaviour<VL_LoadingOverlay> {
    Q_OBJECT

public:
    static constexpr auto templateName = "VL_LoadingOverlayView";
    static constexpr double configuredDuration = -1;

    Task<> FadeIn(double duration = configuredDuration);
    Task<> FadeOut(double duration = configuredDuration);

    TEMPLATE_VALUE(double, fadeDuration, 0.2)

private:
    void OnCreated() override;
    Task<> FadeTo(double alpha, double duration);
};

} // namespace Vorlane::UI
