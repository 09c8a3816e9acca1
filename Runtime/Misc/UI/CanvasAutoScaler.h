#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/ScreenCanvas.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// Keeps the units of its canvas at the size that suits the device.
class CanvasAutoScaler : public Behaviour {
    Q_OBJECT

public:
    Event<double> OnScaleFactorChanged;

    ScreenCanvas* canvasScaler() const { return ScreenCanvas::Around(node()); }

protected:
    void OnEnabled() override;
    void OnStart() override { UpdateScaleFactor(); }
    void OnDisabled() override;

private:
    void UpdateScaleFactor();
};

} // namespace Vorlane
