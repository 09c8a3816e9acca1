/*
 * Keeps a graphic's tint in step with its button by polling: `OnUpdate` compares the button with
 * the state last applied and repaints only on a difference.
 */
#include "Runtime/UI/Components/Colored/ButtonSecondaryObject.h"

#include "Runtime/UI/Components/Colored/VL_ColorComponent.h"

namespace Vorlane::UI {

void ButtonSecondaryObject::SetInteractable(bool state)
{
    // Remembered even when the node has no graphic, so that `OnUpdate` does not try again on every
    // frame.
    appliedState = state;
    if (auto* graphic = node()->GetComponent<Graphic>())
        graphic->SetColor(state ? normalColorToApply() : disabledColorToApply());
}

void ButtonSecondaryObject::OnUpdate()
{
    if (btn && btn->IsInteractable() != appliedState)
        SetInteractable(btn->IsInteractable());
}

QColor ButtonSecondaryObject::TimesPaletteColor(const QColor& color) const
{
    const auto* fromPalette = node()->GetComponent<VL_ColorComponent>();
    return fromPalette ? Multiplied(fromPalette->GetColor(), color) : color;
}

} // namespace Vorlane::UI

#include "moc_ButtonSecondaryObject.cpp"
