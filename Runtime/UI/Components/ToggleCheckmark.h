#pragma once

#include "Platform/Engine/Tween.h"
#include "Platform/Widgets/Toggle.h"
#include "Runtime/Misc/ComponentReferenceBehaviour.h"

namespace Vorlane::UI {

/// Fades the tick of a check box in and out.
class ToggleCheckmark : public ComponentReferenceBehaviour<Toggle> {
    Q_OBJECT

public:
    TEMPLATE_REF(QQuickItem, checkmark)
    TEMPLATE_VALUE(double, animationDuration, 0.12)

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    double TargetAlpha() const { return referenceComponent()->IsOn() ? 1 : 0; }
    void Animate();

    Tween anim;
};

} // namespace Vorlane::UI
