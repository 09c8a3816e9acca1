#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// Moves its node to a fixed place among its siblings.
class SiblingIndex : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_VALUE(int, index, 0)

protected:
    void OnCreated() override { node()->SetSiblingIndex(index); }
};

} // namespace Vorlane
