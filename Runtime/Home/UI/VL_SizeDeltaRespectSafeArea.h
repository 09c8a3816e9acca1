#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Misc/UI/CanvasAutoScaler.h"

namespace Vorlane::Home::UI {

NAMED_ENUM(BasicAlignment, Left = 1, Top = 2, Right = 4, Bottom = 8);

/// Lays its node along an edge of its parent, as a bar that is `size` thick plus an unsafe band of the screen.
class VL_SizeDeltaRespectSafeArea : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::CanvasAutoScaler, fixScaleFactor)
    TEMPLATE_ENUM(BasicAlignment, alignment, Bottom)
    TEMPLATE_VALUE(double, size, 0)

protected:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

private:
    void UpdateView(double scaleFactor);
};

} // namespace Vorlane::Home::UI
