#pragma once

#include "Platform/Widgets/Toggle.h"
#include "Runtime/UI/Components/Colored/VL_ColorImage.h"

namespace Vorlane::Survey::UI {

/// Colours one toggle of the recommendation score by its state.
class SurveyNPSToggle : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Toggle, toggle)
    TEMPLATE_REF(Vorlane::UI::VL_ColorImage, image)

protected:
    void OnCreated() override;

private:
    void Paint();
};

} // namespace Vorlane::Survey::UI
