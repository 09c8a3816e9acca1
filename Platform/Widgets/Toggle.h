#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Control.h"

#include <vector>

namespace Platform {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Behaviour {
    Q_OBJECT
    /// Whether a tap may switch off the toggle that is on.
    Q_PROPERTY(bool allowSwitchOff MEMBER allowSwitchOff)

public:
    using Behaviour::Behaviour;

    bool allowSwitchOff = false;

    /// The toggle that is on, if any.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;
    void SwitchOffAllBut(const Toggle* kept);

    std::vector<QPointer<Toggle>> toggles;
};

/// A control that a tap switches on or off.
class Toggle : public Control {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOn NOTIFY isOnChanged)
    Q_PROPERTY(Platform::ToggleGroup* group READ Group WRITE SetGroup)

public:
    explicit Toggle(QQuickItem* parent = nullptr);

    /// One of a group is a choice among them; one alone is switched on or off.
    QAccessible::Role AccessibleRole() const override
    {
        return owningGroup ? QAccessible::RadioButton : QAccessible::CheckBox;
    }

    Event<bool> ValueChanged;

    bool IsOn() const { return switchedOn; }
    void SetIsOn(bool value);
    /// Changes the look but does not raise `ValueChanged`.
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* Group() const { return owningGroup; }
    void SetGroup(ToggleGroup* value);

Q_SIGNALS:
    void isOnChanged();

protected:
    void OnClicked(QPointF) override;

private:
    QPointer<ToggleGroup> owningGroup;
    bool switchedOn = false;
};

} // namespace Platform
