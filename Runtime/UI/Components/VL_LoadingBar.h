#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::UI {

/// Slides a bar across its node, again and again.
class VL_LoadingBar : public Behaviour {
    Q_OBJECT

public:
    /// The window that moves, and the picture in it, which stands still.
    TEMPLATE_REF(QQuickItem, mask)
    TEMPLATE_REF(QQuickItem, image)
    /// The bar comes round every 2 / `speed` seconds.
    TEMPLATE_VALUE(double, speed, 1)

protected:
    void OnUpdate() override;

private:
    double piv = 0;
};

} // namespace Vorlane::UI
