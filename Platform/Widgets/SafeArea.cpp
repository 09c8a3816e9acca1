/*
 * Anchors an item to its parent, with margins that leave out the hidden bands of the screen. All
 * work is in Fit, which reads the current state afresh, so the constructor, a new parent,
 * completion and a changed rule or stage scale can call it in any order.
 */
#include "Platform/Widgets/SafeArea.h"

#include "Platform/Engine/QtInternals.h"
#include "Platform/Engine/ScreenCanvas.h"
#include "Platform/Engine/Stage.h"
#include "Platform/Engine/TemplateType.h"

namespace Platform {

SafeArea::SafeArea(QQuickItem* parent) : Node(parent)
{
    connect(this, &SafeArea::ruleChanged, this, &SafeArea::Fit);
    Stage::ScaleChanged.Subscribe(this, &SafeArea::Fit);
    Fit();
}

void SafeArea::SetFitting(bool value)
{
    isFitting = value;
    Fit();
}

void SafeArea::itemChange(ItemChange change, const ItemChangeData& data)
{
    Node::itemChange(change, data);
    if (change == ItemParentHasChanged)
        Fit();
}

void SafeArea::componentComplete()
{
    Node::componentComplete();
    Fit();
}

void SafeArea::Fit()
{
    // Without a parent there is nothing to fill; itemChange calls again once there is one.
    if (!parentItem())
        return;
    const ScreenCanvas* canvas = ScreenCanvas::Around(this);
    const double pixelsPerUnit = canvas ? canvas->ScaleFactor() : Stage::Screen().PixelsPerPoint();
    // Turns screen pixels into the item's units: 90 pixels at 3 pixels per unit make a margin of
    // 30. An edge that is not avoided gets 0.
    const auto band = [&](Qt::Edge edge, int pixels) {
        return isFitting && avoided & edge ? pixels / pixelsPerUnit : 0;
    };
    const QMargins unsafe = Stage::Screen().unsafePixels;

    QQuickAnchors* anchors = QQuickItemPrivate::get(this)->anchors();
    anchors->setFill(parentItem());
    anchors->setLeftMargin(band(Qt::LeftEdge, unsafe.left()));
    anchors->setTopMargin(band(Qt::TopEdge, unsafe.top()));
    anchors->setRightMargin(band(Qt::RightEdge, unsafe.right()));
    anchors->setBottomMargin(band(Qt::BottomEdge, unsafe.bottom()));
}

TEMPLATE_TYPE(SafeArea);

} // namespace Platform

#include "moc_SafeArea.cpp"
