#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Yatzy::UI {

/// Makes an arrow bob towards what it points at for as long as it is shown.
class HintArrow : public Behaviour {
    Q_OBJECT

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Yatzy::UI
