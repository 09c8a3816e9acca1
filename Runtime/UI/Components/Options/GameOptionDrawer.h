#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Localization/LocalizedText.h"

namespace Vorlane::UI {

class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual void Save() = 0;
};

class IGameOptionDrawer {
public:
    virtual ~IGameOptionDrawer() = default;
    virtual Label* Title() const = 0;
};

/// The row of the settings sheet that shows one option. It loads itself again when the language changes.
class GameOptionDrawer : public Behaviour, public ISaveable, public IGameOptionDrawer {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::LocalizedText, txtTitle)
    TEMPLATE_VALUE(double, layoutHeight, 56)

    /// Writes the control's value into the option, and reports it to the owner if the player has ever changed it.
    void Save() final;
    Label* Title() const final { return txtTitle; }

protected:
    virtual void SaveValue() = 0;
    /// Puts the option's value into the control, which does not count as a change.
    virtual void LoadCurrentValue() = 0;
    virtual void OptionModified() = 0;

    void Load(const QString& name);
    void SetRowHeight(double height);
    void OnPlayerChange();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    QString optionName;
    bool optionChanged = false;
};

} // namespace Vorlane::UI
