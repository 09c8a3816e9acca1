#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Namespaces.h"

namespace Yatzy::UI {

/// Keeps its node at the place and size of a sibling: every frame while the scene settles, and now and then after
/// that. Deactivating the node ends this for good.
class YTZ_MatchRectTranform : public Behaviour {
    Q_OBJECT

public:
    void MatchTarget();

protected:
    void OnStart() override { matching = KeepMatching(); }
    void OnDisabled() override { matching.Cancel(); }

private:
    TEMPLATE_REF(Node, target)
    TEMPLATE_VALUE(double, interval, 1)

    Task<> KeepMatching();

    Task<> matching;
};

} // namespace Yatzy::UI
