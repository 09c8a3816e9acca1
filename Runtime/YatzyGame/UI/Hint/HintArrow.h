#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Yatzy::UI {

/// Makes an arrow bob towards what it points at for as long as it is shown.
class HintArrow : public Behaviour {
    Q_OBJECT
    /// How far it rises from where it rests, in points.
    Q_PROPERTY(double depth MEMBER depth NOTIFY depthChanged)

Q_SIGNALS:
    void depthChanged(); // NOLINT(readability-identifier-naming)

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    double depth = 10;
};

} // namespace Yatzy::UI
