#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Yatzy::UI {

/// Lifts the hint panel from the foot of the game panel to just above all that is laid out in it.
class HintPanelPosition : public Behaviour {
    Q_OBJECT

public:
    void UpdatePosition();

protected:
    void OnEnabled() override { UpdatePosition(); }

private:
    TEMPLATE_REF(Node, gamePanel)
    TEMPLATE_REF(Node, gamePanelFlexibleSpace)
};

} // namespace Yatzy::UI
