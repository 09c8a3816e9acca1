/*
 * Turns a control's clicks into events and mirrors its pressed and interactable states onto one
 * graphic. Signals from the base class and the setters for colours and sprites all lead to
 * ShowState, which works out the whole look afresh.
 */
#include "Platform/Widgets/Button.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Picture.h"

namespace Platform {

Button::Button(QQuickItem* parent) : Control(parent)
{
    connect(this, &Control::pressedChanged, this, &Button::ShowState);
    connect(this, &Control::interactableChanged, this, &Button::ShowState);
}

void Button::SetStateColors(const StateColors& value)
{
    colors = value;
    ShowState();
}

void Button::SetStateSprites(const StateSprites& value)
{
    sprites = value;
    ShowState();
}

void Button::OnClicked(QPointF)
{
    AnyClicked.Raise(this);
    Clicked.Raise();
}

void Button::ShowState()
{
    if (target && colors)
        target->SetColor(IsPressed() ? colors->pressed : colors->normal);
    // Disabled wins over pressed. In the normal state a null sprite lifts the override.
    if (auto* picture = qobject_cast<Picture*>(target))
        picture->SetOverrideSprite(!IsInteractable() ? sprites.disabled : IsPressed() ? sprites.pressed : Sprite());
}

TEMPLATE_TYPE(Button);

} // namespace Platform

#include "moc_Button.cpp"
