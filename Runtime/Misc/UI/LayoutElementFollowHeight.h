#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// Keeps its node square in a layout.
class LayoutElementFollowHeight : public Behaviour {
    Q_OBJECT

protected:
    void OnUpdate() override;
};

} // namespace Vorlane
