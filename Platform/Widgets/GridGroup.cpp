/*
 * Lays children out in equal cells, one axis at a time: Measure gives the length that the grid
 * asks for, and Arrange divides the room it gets into slots. Both take the number and size of
 * cells from the same two helpers, so they agree.
 */
#include "Platform/Widgets/GridGroup.h"

#include "Platform/Engine/TemplateType.h"

namespace Platform {

GridGroup::GridGroup(QQuickItem* parent) : LayoutGroup(parent) {}

void GridGroup::SetColumns(int value)
{
    if (std::exchange(columnCount, value) != value)
        Q_EMIT arrangementChanged();
}

void GridGroup::SetCellSize(QSizeF value)
{
    cellWidth = value.width();
    cellHeight = value.height();
    Q_EMIT arrangementChanged();
}

int GridGroup::CellsAlong(Qt::Orientation axis, Requests requests) const
{
    // Rows round up: 7 children in 3 columns need (7 + 3 - 1) / 3 = 3 rows.
    return axis == Qt::Horizontal ? Columns() : (static_cast<int>(requests.size()) + Columns() - 1) / Columns();
}

double GridGroup::NaturalCell(Qt::Orientation axis, Requests requests) const
{
    const double stated = axis == Qt::Horizontal ? cellWidth : cellHeight;
    // Without a stated size there must be at least one request, as an empty range has no maximum.
    return stated > 0 ? stated : std::ranges::max(requests, {}, &SizeRequest::preferred).preferred;
}

double GridGroup::Measure(Qt::Orientation axis, Requests requests) const
{
    // Spacing lies only between cells: 3 cells of 50 spaced by 10 take 3 * 60 - 10 = 170.
    return CellsAlong(axis, requests) * (NaturalCell(axis, requests) + Spacing()) - Spacing();
}

std::vector<LayoutGroup::Slot> GridGroup::Arrange(Qt::Orientation axis, Requests requests, double room) const
{
    const bool horizontal = axis == Qt::Horizontal;
    const int cells = CellsAlong(axis, requests);
    // Shared columns fill the room: 320 with a spacing of 10 and 3 columns gives a pitch of 110
    // and cells of 100.
    const double pitch =
        horizontal && cellWidth <= 0 ? (room + Spacing()) / cells : NaturalCell(axis, requests) + Spacing();
    // An alignment of 0.5 halves the room left over; a grid larger than its room starts at 0.
    const double start = std::max(0.0, room + Spacing() - cells * pitch) * ChildAlignment(axis).value_or(0);

    std::vector<Slot> places;
    for (int index = 0; index < std::ssize(requests); ++index) {
        const int cell = horizontal ? index % Columns() : index / Columns();
        places.push_back({start + cell * pitch, std::max(0.0, pitch - Spacing())});
    }
    return places;
}

TEMPLATE_TYPE(GridGroup);

} // namespace Platform

#include "moc_GridGroup.cpp"
