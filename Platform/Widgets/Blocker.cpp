/*
 * Covers an area with a transparent panel that swallows input and reports a tap when the release
 * falls inside its bounds.
 */
#include "Platform/Widgets/Blocker.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/TemplateType.h"

namespace Platform {

Blocker::Blocker(QQuickItem* parent) : Panel(parent)
{
    SetColor(Qt::transparent);
    SetBlocksInput(true);
}

void Blocker::mouseReleaseEvent(QMouseEvent* event)
{
    if (contains(event->position()))
        Log::Guard([this] { Clicked.Raise(); });
}

TEMPLATE_TYPE(Blocker);

} // namespace Platform

#include "moc_Blocker.cpp"
