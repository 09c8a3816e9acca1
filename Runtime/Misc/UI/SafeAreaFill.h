#pragma once

#include "Runtime/Misc/UI/CanvasAutoScaler.h"

namespace Vorlane {

/// Stretches its node over `target`, a bar at the top of the safe area, and over the unsafe band above it.
class SafeAreaFill : public Behaviour {
    Q_OBJECT

public:
    /// The canvas whose scale counts when there is no `fixScaleFactor`.
    TEMPLATE_REF(Platform::ScreenCanvas, canvas)
    TEMPLATE_REF(Vorlane::CanvasAutoScaler, fixScaleFactor)
    TEMPLATE_REF(QQuickItem, target)

protected:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

private:
    void UpdateView(double scaleFactor);
};

} // namespace Vorlane
