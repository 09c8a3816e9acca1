/*
 * Keeps children placed by doing the work once per frame at most in the usual case. Changes go
 * through Invalidate, which sets stale and asks Qt for a polish; updatePolish then runs
 * RebuildLayout if the group is ready. That gathers the children's requests, sets the implicit
 * size from the derived class's Measure and places the children in the slots from Arrange, first
 * for widths and then for heights. The rebuilding flag keeps the group from reacting to the
 * changes it causes itself.
 */
#include "Platform/Widgets/LayoutGroup.h"

#include "Platform/Engine/QtInternals.h"

#include <QScopedValueRollback>

namespace Platform {

LayoutGroup::LayoutGroup(QQuickItem* parent) : Node(parent)
{
    // Sides without a value of their own fall back to the common padding, so they change along
    // with it.
    connect(this, &LayoutGroup::paddingChanged, this, &LayoutGroup::sidePaddingChanged);
    for (const auto changed :
         {&LayoutGroup::sidePaddingChanged, &LayoutGroup::spacingChanged, &LayoutGroup::arrangementChanged})
        connect(this, changed, this, &LayoutGroup::Invalidate);
    polish();
}

void LayoutGroup::SetSide(std::optional<double>& side, double value)
{
    // An unset side differs from any number: setting 8 for the first time signals even when the
    // common padding is already 8.
    if (std::exchange(side, value) != value)
        Q_EMIT sidePaddingChanged();
}

void LayoutGroup::SetSpacing(double value)
{
    if (std::exchange(gap, value) != value)
        Q_EMIT spacingChanged();
}

void LayoutGroup::SetLayoutEnabled(bool value)
{
    if (std::exchange(switchedOn, value) == value)
        return;
    // While the group is off, RebuildLayout returns before it clears stale, so changes from that
    // time are laid out once it is on again.
    Invalidate();
    if (!value)
        ReleaseChildren();
}

void LayoutGroup::RemoveLayout()
{
    // Outweighs switchedOn in IsLayoutEnabled, so a later SetLayoutEnabled(true) does not bring
    // the layout back.
    removed = true;
    ReleaseChildren();
}

void LayoutGroup::ReleaseChildren()
{
    // A label that left its layout to this group lays itself out now.
    for (QQuickItem* child : childItems())
        child->polish();
}

void LayoutGroup::Invalidate()
{
    // Setting the implicit size and placing children lead back here. RebuildLayout checks for
    // leftover changes itself at its end.
    if (rebuilding)
        return;
    stale = true;
    polish();
}

void LayoutGroup::updatePolish()
{
    // Hidden, it waits until it shows. Bound to a width that is still 0, it waits for the width, unless a group places
    // it and gave it that 0 for what it asked. Either comes with a new layout.
    const auto* placer = qobject_cast<const LayoutGroup*>(parentItem());
    const bool placed = placer && LayoutElement::Of(this).TakesPart();
    const bool awaitsWidth = !placed && width() == 0 && QQuickItemPrivate::get(this)->widthValid();
    if (stale && isVisible() && !awaitsWidth)
        RebuildLayout();
}

void LayoutGroup::itemChange(ItemChange change, const ItemChangeData& data)
{
    Node::itemChange(change, data);
    // A polish that came while the group was hidden did nothing, so becoming visible has to ask
    // for another.
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange || change == ItemVisibleHasChanged)
        Invalidate();
}

void LayoutGroup::geometryChange(const QRectF& now, const QRectF& before)
{
    Node::geometryChange(now, before);
    if (now.size() != before.size())
        Invalidate();
}

void LayoutGroup::RebuildLayout()
{
    if (rebuilding || !IsLayoutEnabled())
        return;
    const QScopedValueRollback guard(rebuilding, true);

    // Widths come first, since the height of a wrapped text depends on its width.
    const QList<QQuickItem*> placed = PlacedChildren();
    const auto widths = Gather(Qt::Horizontal, placed);
    LayOut(Qt::Horizontal, placed, widths);
    const double widthUsed = width();
    const auto heights = Gather(Qt::Vertical, placed);
    LayOut(Qt::Vertical, placed, heights);

    // A binding may have answered the new sizes with new wishes.
    stale = width() != widthUsed || placed != PlacedChildren() || widths != Gather(Qt::Horizontal, placed) ||
            heights != Gather(Qt::Vertical, placed);
    // Calls polish() directly because Invalidate would return early: the guard still holds
    // rebuilding at true.
    if (stale)
        polish();
}

QList<QQuickItem*> LayoutGroup::PlacedChildren() const
{
    QList<QQuickItem*> placed = childItems();
    // Of also creates elements for children that are left out, so that their becoming visible
    // later reaches the group.
    placed.removeIf([](QQuickItem* child) { return !LayoutElement::Of(child).TakesPart(); });
    return placed;
}

std::vector<SizeRequest> LayoutGroup::Gather(Qt::Orientation axis, const QList<QQuickItem*>& placed) const
{
    std::vector<SizeRequest> requests;
    for (QQuickItem* child : placed) {
        // An inner group must be current before its implicit size is read. Placing it in the width
        // pass can make it stale again, and the height pass then rebuilds it in its new width.
        if (auto* inner = qobject_cast<LayoutGroup*>(child); inner && inner->stale)
            inner->RebuildLayout();
        CompleteRequest(axis, child, requests.emplace_back(LayoutElement::Of(child).Request(axis)));
    }
    return requests;
}

void LayoutGroup::LayOut(Qt::Orientation axis, const QList<QQuickItem*>& placed, Requests requests)
{
    const bool horizontal = axis == Qt::Horizontal;
    const double start = horizontal ? LeftPadding() : TopPadding();
    const double paddings = start + (horizontal ? RightPadding() : BottomPadding());
    const double wanted = paddings + (requests.empty() ? 0 : Measure(axis, requests));
    if (horizontal)
        setImplicitWidth(wanted);
    else
        setImplicitHeight(wanted);
    if (requests.empty())
        return;

    // Read after the implicit size is set, since a group without a size of its own takes that one.
    // A width of 200 with paddings of 10 and 10 leaves 180.
    const double room = std::max(0.0, (horizontal ? width() : height()) - paddings);
    for (auto child = placed.begin(); const Slot& slot : Arrange(axis, requests, room))
        LayoutElement::Of(*child++).Place(axis, std::round(start + slot.position), slot.length);
}

} // namespace Platform

#include "moc_LayoutGroup.cpp"
