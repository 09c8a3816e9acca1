#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Yatzy::UI {

/// Keeps its node on a moving target, and turns it towards where that is heading.
class FollowTargetDirection : public Behaviour {
    Q_OBJECT

protected:
    void OnLateUpdate() override;

private:
    TEMPLATE_REF(Node, target)
    /// The share of the remaining turn that is made per second.
    TEMPLATE_VALUE(double, lookSpeed, 20)
    /// Degrees, anticlockwise, added to the heading. At 0 the node's right side leads.
    TEMPLATE_VALUE(double, offset, 0)

    double heading = 0;
};

} // namespace Yatzy::UI
