#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Yatzy::UI {

/// The number on the Roll button.
class YTZ_RollsLeft : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Label, txtRollsLeft)

    void UpdateRollsLeft(const YatzyPlayer& player);
    /// Shows the seconds for which an undo is still offered instead.
    void UndoIn(int seconds);
};

} // namespace Yatzy::UI
