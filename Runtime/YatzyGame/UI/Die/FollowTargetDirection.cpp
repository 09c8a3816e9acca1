/*
 * Chases a target each late update, easing the node's rotation towards the direction of its own
 * last movement.
 */
#include "Runtime/YatzyGame/UI/Die/FollowTargetDirection.h"

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/TemplateType.h"

#include <QtMath>

namespace Yatzy::UI {

void FollowTargetDirection::OnLateUpdate()
{
    constexpr double fullTurn = 360;
    const QPointF position = node()->AnchoredPositionOver(target);
    // A target that stands still keeps the old heading.
    if (const QPointF step = position - node()->AnchoredPosition(); !qFuzzyIsNull(step.manhattanLength()))
        heading = qRadiansToDegrees(std::atan2(step.y(), step.x()));

    // An item's rotation is clockwise.
    const double shortestTurn = std::remainder(-(heading + offset) - node()->rotation(), fullTurn);
    // Turns go the short way: 350 becomes -10. Capping the share at 1 stops long frames
    // overshooting.
    node()->setRotation(node()->rotation() + shortestTurn * std::min(1.0, lookSpeed * Clock::DeltaTime()));
    node()->SetAnchoredPosition(position);
}

TEMPLATE_TYPE(FollowTargetDirection);

} // namespace Yatzy::UI

#include "moc_FollowTargetDirection.cpp"
