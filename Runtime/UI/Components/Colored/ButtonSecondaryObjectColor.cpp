/*
 * Tints with colours given as text, which is read anew at each application.
 */
#include "Runtime/UI/Components/Colored/ButtonSecondaryObjectColor.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Misc/VL_CustomColor.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(ButtonSecondaryObjectColor);

QColor ButtonSecondaryObjectColor::StateColor(bool state) const
{
    return VL_CustomColor::FromText(state ? normalColor : disabledColor).GetColor();
}

void ButtonSecondaryObjectColor::OnStart()
{
    // A button set by the template wins over one found among the parents; with neither, the normal
    // colour is applied.
    if (!btn)
        btn = node()->GetComponentInParent<Button>();
    SetInteractable(!btn || btn->IsInteractable());
}

} // namespace Vorlane::UI

#include "moc_ButtonSecondaryObjectColor.cpp"
