/*
 * Collects what an item asks of the group around it and carries out what the group decides. Hints,
 * implicit size and the size set by the item's owner meet in Request; the group answers through
 * Place. Changes to any of these, to visibility or to sibling order end in InvalidateGroup, which
 * marks the parent group for a new layout. The shared lastSize tells the two sources of a resize
 * apart: Place records its size there first, so OnResized takes other sizes for the owner's.
 */
#include "Platform/Widgets/LayoutElement.h"

#include "Platform/Engine/QtInternals.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/LayoutGroup.h"

namespace Platform {

// Empty and 0 differ: empty lets the group choose, 0 insists on the start. AlignRight with
// AlignVCenter gives 1 along the horizontal axis and 0.5 along the vertical one.
std::optional<double> AlignmentShare(Qt::Alignment alignment, Qt::Orientation axis)
{
    const Qt::Alignment part = alignment & (axis == Qt::Horizontal ? Qt::AlignHorizontal_Mask : Qt::AlignVertical_Mask);
    if (!part)
        return std::nullopt;
    return part & Qt::AlignCenter ? 0.5 : part & (Qt::AlignRight | Qt::AlignBottom) ? 1.0 : 0.0;
}

/// Qt has no signal for a change of the order of children.
class LayoutElement::SiblingWatcher final : public QQuickItemChangeListener {
public:
    explicit SiblingWatcher(LayoutElement& watched) : element(watched) {}
    void itemSiblingOrderChanged(QQuickItem*) override { element.InvalidateGroup(); }

private:
    LayoutElement& element;
};

LayoutElement::LayoutElement(QQuickItem* element)
    : QObject(element),
      item(element),
      hints(static_cast<QQuickLayoutAttached*>(
          qmlAttachedPropertiesObject(element, QQmlPrivate::attachedPropertiesFunc<QQuickLayout>(), true))),
      siblingWatcher(std::make_unique<SiblingWatcher>(*this))
{
    using Hints = QQuickLayoutAttached;
    for (const auto changed :
         {&Hints::minimumWidthChanged, &Hints::minimumHeightChanged, &Hints::preferredWidthChanged,
          &Hints::preferredHeightChanged, &Hints::maximumWidthChanged, &Hints::maximumHeightChanged,
          &Hints::fillWidthChanged, &Hints::fillHeightChanged, &Hints::leftMarginChanged, &Hints::topMarginChanged,
          &Hints::rightMarginChanged, &Hints::bottomMarginChanged, &Hints::alignmentChanged})
        connect(hints, changed, this, &LayoutElement::InvalidateGroup);
    for (const auto changed :
         {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged, &QQuickItem::visibleChanged})
        connect(item, changed, this, &LayoutElement::InvalidateGroup);
    connect(item, &QQuickItem::widthChanged, this, &LayoutElement::OnResized);
    connect(item, &QQuickItem::heightChanged, this, &LayoutElement::OnResized);
    QQuickItemPrivate::get(item)->addItemChangeListener(siblingWatcher.get(), QQuickItemPrivate::SiblingOrder);
    // lastSize starts at -1 by -1, so this first call sees a change on both axes and records a
    // width or height that was set before the element existed.
    OnResized();
}

// Defined here because the unique_ptr needs the complete SiblingWatcher to delete it, and that
// class is known in this file alone.
LayoutElement::~LayoutElement() = default;

// The element is a child object of its item, which owns it and serves as the lookup. The search
// stays with direct children, or it could return the element of an item nested further down.
LayoutElement& LayoutElement::Of(QQuickItem* item)
{
    auto* existing = item->findChild<LayoutElement*>(QString(), Qt::FindDirectChildrenOnly);
    return existing ? *existing : *new LayoutElement(item);
}

LayoutElement* LayoutElement::qmlAttachedProperties(QObject* object)
{
    auto* element = qobject_cast<QQuickItem*>(object);
    return element ? &Of(element) : nullptr;
}

void LayoutElement::SetMinWidth(double value)
{
    // The group hears of this through minimumWidthChanged, connected in the constructor.
    hints->setMinimumWidth(value);
}

void LayoutElement::SetMinHeight(double value)
{
    hints->setMinimumHeight(value);
}

void LayoutElement::SetPreferredWidth(double value)
{
    hints->setPreferredWidth(value);
}

void LayoutElement::SetPreferredHeight(double value)
{
    hints->setPreferredHeight(value);
}

void LayoutElement::SetFillWidth(bool value)
{
    hints->setFillWidth(value);
    // Stating the value that already held may raise no signal, yet it turns the request's fills
    // from empty into a settled answer, so the group is told directly.
    InvalidateGroup();
}

void LayoutElement::SetFillHeight(bool value)
{
    hints->setFillHeight(value);
    InvalidateGroup();
}

void LayoutElement::SetIgnoreLayout(bool value)
{
    ignoresLayout = value;
    InvalidateGroup();
}

bool LayoutElement::TakesPart() const
{
    // The item's own flag, so that a window is measured rightly before it is shown.
    const QQuickItemPrivate* state = QQuickItemPrivate::get(item);
    // Items that Qt's own positioners pass over are passed over here too.
    return !ignoresLayout && state->explicitVisible && !state->isTransparentForPositioner();
}

SizeRequest LayoutElement::Request(Qt::Orientation axis) const
{
    const auto along = [axis](auto horizontal, auto vertical) {
        return axis == Qt::Horizontal ? horizontal : vertical;
    };
    const double stated = along(hints->preferredWidth(), hints->preferredHeight());
    // A stated width spares laying out a text only to measure it. The heights come second, and a text that left its
    // layout to the group is set there, in the width it was given.
    if (auto* label = qobject_cast<Label*>(item); label && (stated < 0 || axis == Qt::Vertical))
        label->Settle();
    const double natural = along(ownWidth.value_or(item->implicitWidth()), ownHeight.value_or(item->implicitHeight()));

    SizeRequest request{
        .minimum = along(hints->minimumWidth(), hints->minimumHeight()),
        .maximum = along(hints->maximumWidth(), hints->maximumHeight()),
        .marginBefore = along(hints->leftMargin(), hints->topMargin()),
        .marginAfter = along(hints->rightMargin(), hints->bottomMargin()),
        .alignment = AlignmentShare(hints->alignment(), axis),
        .isPreferredStated = stated >= 0,
    };
    // Limits apply to stated and natural sizes alike: a stated 300 with a maximum of 200 asks for
    // 200. If the limits conflict, the minimum wins.
    request.preferred = request.Clamped(stated >= 0 ? stated : natural);
    // An unstated fill stays empty, so that the group's CompleteRequest can still decide it.
    if (along(hints->isFillWidthSet(), hints->isFillHeightSet()))
        request.fills = along(hints->fillWidth(), hints->fillHeight());
    return request;
}

void LayoutElement::Place(Qt::Orientation axis, double position, double length)
{
    // Unlike setX() and setWidth(), these two leave the template's bindings in place.
    const bool horizontal = axis == Qt::Horizontal;
    // Must come before setSize(), whose signals run OnResized; with the old value there, the
    // group's size would be stored as the owner's wish.
    lastSize = horizontal ? QSizeF(length, item->height()) : QSizeF(item->width(), length);
    item->setPosition(horizontal ? QPointF(position, item->y()) : QPointF(item->x(), position));
    // Passes a copy, since OnResized overwrites lastSize while setSize() is still running.
    item->setSize(QSizeF(lastSize));
}

void LayoutElement::OnResized()
{
    const QSizeF before = std::exchange(lastSize, item->size());
    const QQuickItemPrivate* state = QQuickItemPrivate::get(item);
    // A width that merely follows the implicit one is not valid in Qt's sense and clears ownWidth,
    // so Request falls back to the implicit width.
    if (item->width() != before.width())
        ownWidth = state->widthValid() ? std::optional(item->width()) : std::nullopt;
    if (item->height() != before.height())
        ownHeight = state->heightValid() ? std::optional(item->height()) : std::nullopt;
    if (item->size() != before)
        InvalidateGroup();
}

void LayoutElement::InvalidateGroup()
{
    if (auto* group = qobject_cast<LayoutGroup*>(item->parentItem()))
        group->Invalidate();
}

TEMPLATE_TYPE(LayoutElement);

} // namespace Platform

#include "moc_LayoutElement.cpp"
