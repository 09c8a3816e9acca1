#pragma once

#include "Runtime/UI/Components/Colored/VL_ColorComponent.h"

namespace Vorlane::UI {

/// Colours a picture or a panel from the palette.
class VL_ColorImage : public VL_ColorComponent {
    Q_OBJECT

public:
    void ApplyColor() override { referenceComponent()->SetColor(GetColor()); }
};

} // namespace Vorlane::UI
