#pragma once

#include "Runtime/Misc/UI/CanvasAutoScaler.h"

namespace Vorlane {

/// Lays its node out again each time `fixScaleFactor` changes the units of its canvas, as long as it is enabled.
class ScaleFactorListener : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::CanvasAutoScaler, fixScaleFactor)

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void UpdateView(double scaleFactor) = 0;
};

} // namespace Vorlane
