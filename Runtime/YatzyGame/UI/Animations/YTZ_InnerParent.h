#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Yatzy::UI {

class YTZ_YatzyAnimation;

/// Plays the Yatzy celebration whenever its window appears, and tells the window how far it is.
class YTZ_InnerParent : public Behaviour {
    Q_OBJECT

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    TEMPLATE_REF(YTZ_YatzyAnimation, yatzyAnimation)
    TEMPLATE_REF(Node, emblem)
    TEMPLATE_REF(Node, toast)
    TEMPLATE_REF(Particles, confetti)
    TEMPLATE_REFS(Node, rotateRects)
    /// Degrees per second.
    TEMPLATE_VALUE(double, rotationSpeed, 40)

    Task<> Play();

    Task<> playing;
};

} // namespace Yatzy::UI
