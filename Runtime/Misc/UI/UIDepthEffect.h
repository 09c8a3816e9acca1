#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// Tilts `target` away from the middle of the screen and keeps `background3D` behind it, so that it seems to be thick.
class UIDepthEffect : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_VALUE(bool, active, true)
    TEMPLATE_REF(Platform::Node, target)
    TEMPLATE_REF(Platform::Node, background3D)
    /// Degrees for each unit of distance from the middle.
    TEMPLATE_VALUE(double, angleFactor, 0.05)
    TEMPLATE_VALUE(double, depthFactor, 0.05)

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    class Tilt;

    Tilt* targetTilt = nullptr;
    Tilt* backgroundTilt = nullptr;
};

} // namespace Vorlane
