/*
 * Leaves dragging to a QQuickFlickable, while this class sizes the content, takes the wheel and
 * reports the position. On completion the scrolled child moves into the viewport; from then on a
 * change of its size asks for a polish, and updatePolish calls FitContent. Moves and resizes of
 * the content come back through OnScrolled, which tells QML by a signal and C++ by an event.
 */
#include "Platform/Widgets/ScrollView.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/QtInternals.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Fitters.h"

namespace Platform {

namespace {

/// A notch of the wheel is 120.
constexpr double pointsPerWheelUnit = 0.6;

} // namespace

ScrollView::ScrollView(QQuickItem* parent) : Node(parent), viewport(new QQuickFlickable(this))
{
    viewport->setClip(true);
    viewport->setPixelAligned(true);
    viewport->installEventFilter(this);
    for (const auto changed : {&QQuickFlickable::contentXChanged, &QQuickFlickable::contentYChanged,
                               &QQuickFlickable::contentWidthChanged, &QQuickFlickable::contentHeightChanged})
        connect(viewport, changed, this, &ScrollView::OnScrolled);
    connect(this, &ScrollView::ruleChanged, this, &ScrollView::FitContent);
}

void ScrollView::componentComplete()
{
    Node::componentComplete();
    // Child 0 is the viewport, made in the constructor, so the first child after it is at 1.
    // Without one, value gives null.
    scrolledItem = childItems().value(1);
    if (!scrolledItem)
        return;
    scrolledItem->setParentItem(viewport->contentItem());
    for (const auto changed : {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged,
                               &QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(scrolledItem, changed, this, &QQuickItem::polish);
    FitContent();
}

void ScrollView::updatePolish()
{
    // A hidden view skips the work; itemChange asks for another polish when it shows.
    if (isVisible())
        FitContent();
}

void ScrollView::itemChange(ItemChange change, const ItemChangeData& data)
{
    Node::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue)
        polish();
}

QQuickItem* ScrollView::Content()
{
    if (auto* node = qobject_cast<Node*>(scrolledItem))
        return node->Content();
    return scrolledItem ? scrolledItem.get() : viewport->contentItem();
}

void ScrollView::SetScrollEnabled(bool value)
{
    scrolls = value;
    FitContent();
}

double ScrollView::Travel() const
{
    return std::max(0.0, sideways ? viewport->contentWidth() - width() : viewport->contentHeight() - height());
}

double ScrollView::Offset() const
{
    return sideways ? viewport->contentX() : viewport->contentY();
}

void ScrollView::SetOffset(double value)
{
    const double within = std::clamp(value, 0.0, Travel());
    if (sideways)
        viewport->setContentX(within);
    else
        viewport->setContentY(within);
}

QPointF ScrollView::NormalizedPosition() const
{
    // Without overflow Travel is 0 and must not be a divisor. The vertical axis runs upwards: 100
    // scrolled out of 400 gives (0, 0.75).
    const double progress = ContentOverflows() ? std::clamp(Offset() / Travel(), 0.0, 1.0) : 0;
    return sideways ? QPointF(progress, 1) : QPointF(0, 1 - progress);
}

void ScrollView::ScrollTo(const QQuickItem* item)
{
    RebuildLayouts(this);
    // For an item centred at 900 in a view 500 tall the distance is 900 - 250 = 650. SetOffset
    // clamps it, so items near an end may stay off centre.
    const QPointF distance =
        item->mapToItem(viewport->contentItem(), item->boundingRect().center()) - boundingRect().center();
    SetOffset(sideways ? distance.x() : distance.y());
}

bool ScrollView::ContentKeepsItsLength() const
{
    auto* node = qobject_cast<Node*>(scrolledItem);
    const auto* fitter = node ? node->GetComponent<ContentSizeFitter>() : nullptr;
    return !fitter || fitter->IsEnabled();
}

void ScrollView::FitContent()
{
    viewport->setSize(size());
    if (!scrolledItem)
        return;
    setImplicitSize(scrolledItem->implicitWidth(), scrolledItem->implicitHeight());

    QSizeF wanted = size();
    // In a view of 300 by 500, a child of implicit height 1200 becomes 300 by 1200, and one of 200
    // still fills the 500. With a disabled fitter the child just takes the view's size.
    if (ContentKeepsItsLength())
        wanted = wanted.expandedTo(sideways ? QSizeF(implicitWidth(), 0) : QSizeF(0, implicitHeight()));
    scrolledItem->setSize(wanted);
    viewport->setContentWidth(scrolledItem->width());
    viewport->setContentHeight(scrolledItem->height());
    viewport->setFlickableDirection(sideways ? QQuickFlickable::HorizontalFlick : QQuickFlickable::VerticalFlick);
    // Comes after the content size is set, because ContentOverflows is computed from it.
    viewport->setInteractive(scrolls && ContentOverflows());
    Q_EMIT scrolled();
}

void ScrollView::geometryChange(const QRectF& now, const QRectF& before)
{
    Node::geometryChange(now, before);
    if (now.size() != before.size())
        polish();
}

// The viewport's own wheel handling coasts, and ignores a plain wheel in a sideways view.
bool ScrollView::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    // Returning true keeps the event from the viewport; ignoring it lets it travel on to the
    // parent, this view, whose wheelEvent scrolls.
    event->ignore();
    return true;
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    event->setAccepted(viewport->isInteractive());
    // One notch moves 120 * 0.6 = 72 points, and turning up is positive, so it lowers the offset.
    // Adding both axes lets a plain wheel scroll a sideways view.
    if (event->isAccepted())
        SetOffset(Offset() - (event->angleDelta().x() + event->angleDelta().y()) * pointsPerWheelUnit);
}

void ScrollView::OnScrolled()
{
    Q_EMIT scrolled();
    Log::Guard([this] { ValueChanged.Raise(NormalizedPosition()); });
}

TEMPLATE_TYPE(ScrollView);

} // namespace Platform

#include "moc_ScrollView.cpp"
