/*
 * Copies a sibling's size, origin and position to its own node, for 120 frames in a row and then
 * once per interval, until its task is cancelled.
 */
#include "Runtime/YatzyGame/UI/Utilities/YTZ_MatchRectTranform.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"

namespace Yatzy::UI {

void YTZ_MatchRectTranform::MatchTarget()
{
    if (!target)
        return;
    node()->setSize(target->size());
    node()->setTransformOrigin(target->transformOrigin());
    node()->setPosition(target->position());
    node()->SetAnchoredPosition(target->AnchoredPosition());
}

Task<> YTZ_MatchRectTranform::KeepMatching()
{
    constexpr int settlingFrames = 120;
    // At 60 frames per second this phase lasts about two seconds.
    for (int frame = 0; frame < settlingFrames; ++frame) {
        MatchTarget();
        co_await NextFrame();
    }
    while (true) {
        MatchTarget();
        co_await WaitSeconds(interval);
    }
}

TEMPLATE_TYPE(YTZ_MatchRectTranform);

} // namespace Yatzy::UI

#include "moc_YTZ_MatchRectTranform.cpp"
