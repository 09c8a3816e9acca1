#pragma once

#include "Platform/Widgets/Button.h"
#include "Runtime/UI/Components/Options/GameOptionDrawerBase.h"

namespace Vorlane::UI {

/// A row that leads somewhere, and holds no value.
class GameOptionDrawerButton : public GameOptionDrawerBase<bool> {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Button, button)

    /// Replaces whatever a click did before.
    void SetButtonAction(std::function<void()> action);

protected:
    void LoadCurrentValue() override {}
    void SaveValue() override {}
};

} // namespace Vorlane::UI
