#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Namespaces.h"

namespace Yatzy::UI {

/// Lets the layout group that it stands in place its children once, and then switches it off.
class YTZ_LazyDisableLayoutGroup : public Behaviour {
    Q_OBJECT

public:
    void RefreshLayout() { LayOutOnce().Forget(); }

protected:
    void OnStart() override { RefreshLayout(); }

private:
    Task<> LayOutOnce();
};

} // namespace Yatzy::UI
