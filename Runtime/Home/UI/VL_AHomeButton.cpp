/*
 * Applies a design to the parts that both kinds of home button share, and connects the click.
 */
#include "Runtime/Home/UI/VL_AHomeButton.h"

namespace Vorlane::Home::UI {

void VL_AHomeButton::Init(const HomeButtonDesign& appearance, const QString& textKey, std::function<void()> onClick)
{
    titleTxt->Set(textKey);
    Tint(background, appearance.Color);
    Tint(border, appearance.BorderColor);
    btn()->Clicked.Subscribe(this, std::move(onClick));
    // Without a configured icon, the node stays as the template has it.
    if (icon && !appearance.Icon.IsInvalid()) {
        icon->Set(appearance.Icon);
        icon->SetActive(true);
    }
}

void VL_AHomeButton::Tint(Graphic* graphic, const std::optional<VL_CustomColor>& color)
{
    if (graphic && color)
        graphic->SetColor(color->GetColor());
}

} // namespace Vorlane::Home::UI

#include "moc_VL_AHomeButton.cpp"
