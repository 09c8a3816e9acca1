#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Yatzy::UI {

/// Fades Assign in beside Roll after the first roll of a turn, and out until the next one. It only fades: Roll keeps
/// its width meanwhile, since a tap meant for Assign must never land on a Roll that reaches into its place.
class MainButtonsAnimator : public Behaviour {
    Q_OBJECT
    /// How far Assign is in, from 0 to 1.
    Q_PROPERTY(double assignShown MEMBER assignShown NOTIFY assignShownChanged)

public:
    void SetBeforeFirstRoll(bool value);

Q_SIGNALS:
    void assignShownChanged(); // NOLINT(readability-identifier-naming)

private:
    double assignShown = 0;
    bool beforeFirstRoll = true;
};

} // namespace Yatzy::UI
