/*
 * Converts between an item's place in the tree and a canvas position. Writing maps the wanted
 * point into the parent's space and shifts the anchored position by the difference, so it needs no
 * knowledge of anchors.
 */
#include "Runtime/Misc/Extensions/UiRectExtensions.h"

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Stage.h"

namespace Vorlane::UiRectExtensions {

namespace {

QPointF Flipped(QPointF vector)
{
    return {vector.x(), -vector.y()};
}

QPointF CentreIn(const QQuickItem* item, const QQuickItem* space)
{
    return item->mapToItem(space, item->boundingRect().center());
}

} // namespace

QQuickItem* RT(QObject* object)
{
    const auto* behaviour = qobject_cast<Behaviour*>(object);
    return behaviour ? behaviour->node() : qobject_cast<QQuickItem*>(object);
}

QPointF GetPositonInCanvas(const QQuickItem* tsf, const ScreenCanvas* canvas)
{
    canvas = canvas ? canvas : ScreenCanvas::Around(tsf);
    // The stage fallback is neither measured from the centre nor flipped.
    return canvas ? Flipped(CentreIn(tsf, canvas) - canvas->boundingRect().center()) : CentreIn(tsf, Stage::Root());
}

void SetPositionInCanvas(Node* tsf, QPointF pos, const ScreenCanvas* canvas)
{
    canvas = canvas ? canvas : ScreenCanvas::Around(tsf);
    if (!canvas)
        return;
    const QPointF wanted = canvas->mapToItem(tsf->parentItem(), canvas->boundingRect().center() + Flipped(pos));
    // A centre at (10, 10) in the parent that is wanted at (15, 30) changes the anchored position
    // by (5, -20).
    tsf->SetAnchoredPosition(tsf->AnchoredPosition() + Flipped(wanted - CentreIn(tsf, tsf->parentItem())));
}

} // namespace Vorlane::UiRectExtensions
