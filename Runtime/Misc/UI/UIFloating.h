#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// Lets a node drift gently about its place.
class UIFloating : public Behaviour {
    Q_OBJECT

public:
    /// The behaviour's own node, unless one is given.
    TEMPLATE_REF(Platform::Node, target)
    TEMPLATE_VALUE(bool, active, true)
    TEMPLATE_VALUE(double, floatSpeed, 0.1)
    TEMPLATE_VALUE(double, floatDistance, 1)

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    QPointF startPos;
};

} // namespace Vorlane
