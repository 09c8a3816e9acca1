/*
 * Switches a control on and off and keeps a group exclusive. State changes go through
 * SetIsOnWithoutNotify; switching on makes the group switch the others off by SetIsOn. Their
 * ValueChanged with false is therefore raised before this toggle's own with true, and also when
 * this toggle is set without notice.
 */
#include "Platform/Widgets/Toggle.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Button.h"

namespace Platform {

Toggle* ToggleGroup::ActiveToggle() const
{
    const auto found = std::ranges::find_if(toggles, [](const auto& toggle) { return toggle && toggle->IsOn(); });
    return found == toggles.end() ? nullptr : found->get();
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept)
{
    // Walks a copy, since a handler of ValueChanged may add or remove toggles; one deleted
    // meanwhile reads as null through its QPointer.
    for (const auto members = toggles; const auto& toggle : members) {
        if (toggle && toggle != kept)
            toggle->SetIsOn(false);
    }
}

Toggle::Toggle(QQuickItem* parent) : Control(parent) {}

void Toggle::SetIsOn(bool value)
{
    if (switchedOn == value)
        return;
    SetIsOnWithoutNotify(value);
    ValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    if (std::exchange(switchedOn, value) == value)
        return;
    if (value && owningGroup)
        owningGroup->SwitchOffAllBut(this);
    Q_EMIT isOnChanged();
}

void Toggle::SetGroup(ToggleGroup* value)
{
    // Leaving first keeps a toggle from being listed twice when the same group is set again.
    if (owningGroup)
        std::erase(owningGroup->toggles, this);
    owningGroup = value;
    if (!owningGroup)
        return;
    owningGroup->toggles.emplace_back(this);
    if (switchedOn)
        owningGroup->SwitchOffAllBut(this);
}

void Toggle::OnClicked(QPointF)
{
    if (switchedOn && owningGroup && !owningGroup->allowSwitchOff)
        return;
    Button::AnyClicked.Raise(this);
    SetIsOn(!switchedOn);
}

TEMPLATE_TYPE(ToggleGroup);
TEMPLATE_TYPE(Toggle);

} // namespace Platform

#include "moc_Toggle.cpp"
