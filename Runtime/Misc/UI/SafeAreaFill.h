#pragma once

#include "Runtime/Misc/UI/ScaleFactorListener.h"

namespace Vorlane {

/// Stretches its node over `target`, a bar at the top of the safe area, and over the unsafe band above it.
class SafeAreaFill : public ScaleFactorListener {
    Q_OBJECT

public:
    /// The canvas whose scale counts when there is no `fixScaleFactor`.
    TEMPLATE_REF(Platform::ScreenCanvas, canvas)
    TEMPLATE_REF(QQuickItem, target)

protected:
    void OnStart() override;
    void UpdateView(double scaleFactor) override;
};

} // namespace Vorlane
