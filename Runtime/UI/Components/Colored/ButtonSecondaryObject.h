#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::UI {

/// Tints the icon or label that it is on by whether a button is interactable.
class ButtonSecondaryObject : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Button, btn)

    bool interactable() const { return appliedState; }
    void SetInteractable(bool state);

    /// The state's colour, times that of a palette colour component on the same node.
    QColor normalColorToApply() const { return TimesPaletteColor(StateColor(true)); }
    QColor disabledColorToApply() const { return TimesPaletteColor(StateColor(false)); }

protected:
    virtual QColor StateColor(bool state) const = 0;

    void OnUpdate() override;

private:
    QColor TimesPaletteColor(const QColor& color) const;

    bool appliedState = true;
};

} // namespace Vorlane::UI
