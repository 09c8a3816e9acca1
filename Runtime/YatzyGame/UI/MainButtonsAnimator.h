#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Yatzy::UI {

/// Gives the Roll button the whole row until the first roll of a turn, and then slides Assign in beside it.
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
