/*
 * Keeps the image of a score toggle in step with its state, repainting whenever that state
 * changes.
 */
#include "Runtime/Survey/UI/SurveyNPSToggle.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::Survey::UI {

TEMPLATE_TYPE(SurveyNPSToggle);

void SurveyNPSToggle::OnCreated()
{
    connect(toggle, &Toggle::isOnChanged, this, &SurveyNPSToggle::Paint);
    // The signal reports changes alone, so the state at creation has to be painted here.
    Paint();
}

void SurveyNPSToggle::Paint()
{
    if (toggle->IsOn())
        image->Set(VL_Color::primary, VL_ColorVariant::variant_60, VL_ColorShade::Lighter);
    else
        image->Set(VL_Color::ktrGrey, VL_ColorVariant::variant_20, VL_ColorShade::Lighter);
}

} // namespace Vorlane::Survey::UI

#include "moc_SurveyNPSToggle.cpp"
