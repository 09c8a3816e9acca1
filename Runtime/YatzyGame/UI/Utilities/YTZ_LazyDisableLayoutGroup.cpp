/*
 * Switches the group on, waits a frame, forces a rebuild and switches the group off at the end of
 * that frame, which leaves the children where they were placed.
 */
#include "Runtime/YatzyGame/UI/Utilities/YTZ_LazyDisableLayoutGroup.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/LayoutGroup.h"

namespace Yatzy::UI {

Task<> YTZ_LazyDisableLayoutGroup::LayOutOnce()
{
    auto* group = node()->GetComponent<LayoutGroup>();
    group->SetLayoutEnabled(true);
    co_await NextFrame();
    RebuildLayouts(group);
    co_await EndOfFrame();
    group->SetLayoutEnabled(false);
}

TEMPLATE_TYPE(YTZ_LazyDisableLayoutGroup);

} // namespace Yatzy::UI

#include "moc_YTZ_LazyDisableLayoutGroup.cpp"
