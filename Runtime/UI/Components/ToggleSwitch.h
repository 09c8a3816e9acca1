/*
 * Holds the parts of the switch and the tweens that move them, while the state itself stays in the
 * `Toggle`.
 */
#pragma once

#include "Platform/Engine/Tween.h"
#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/Toggle.h"
#include "Runtime/Misc/ComponentReferenceBehaviour.h"

namespace Vorlane::UI {

/// Slides and recolours the thumb of a switch.
class ToggleSwitch : public ComponentReferenceBehaviour<Toggle> {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Graphic, switchTrack)
    TEMPLATE_REF(Platform::Node, thumbParent)
    TEMPLATE_REF(Platform::Graphic, thumbImg)
    TEMPLATE_VALUE(double, animationDuration, 0.2)

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void Animate();

    // The track's colour, the thumb's colour and the thumb's slide, kept so that the next change
    // can cancel them.
    std::array<Tween, 3> animations;
};

} // namespace Vorlane::UI
