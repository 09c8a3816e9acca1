#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Misc/UI/ScaleFactorListener.h"

namespace Vorlane::Home::UI {

NAMED_ENUM(BasicAlignment, Left = 1, Top = 2, Right = 4, Bottom = 8);

/// Lays its node along an edge of its parent, as a bar that is `size` thick plus an unsafe band of the screen.
class VL_SizeDeltaRespectSafeArea : public ScaleFactorListener {
    Q_OBJECT

public:
    TEMPLATE_ENUM(BasicAlignment, alignment, Bottom)
    TEMPLATE_VALUE(double, size, 0)

protected:
    void OnStart() override;
    void UpdateView(double scaleFactor) override;
};

} // namespace Vorlane::Home::UI
