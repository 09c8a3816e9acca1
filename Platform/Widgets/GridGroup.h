#pragma once

#include "Platform/Widgets/LayoutGroup.h"

namespace Platform {

/// Places its children in equal cells, row by row.
class GridGroup : public LayoutGroup {
    Q_OBJECT
    Q_PROPERTY(int columns MEMBER columnCount NOTIFY arrangementChanged)
    /// 0 shares the group's width among the columns.
    Q_PROPERTY(double cellWidth MEMBER cellWidth NOTIFY arrangementChanged)
    /// 0 is the height of the tallest child.
    Q_PROPERTY(double cellHeight MEMBER cellHeight NOTIFY arrangementChanged)

public:
    explicit GridGroup(QQuickItem* parent = nullptr);

    int Columns() const { return std::max(columnCount, 1); }
    void SetColumns(int value);
    QSizeF CellSize() const { return {cellWidth, cellHeight}; }
    void SetCellSize(QSizeF value);

protected:
    double Measure(Qt::Orientation axis, Requests requests) const override;
    std::vector<Slot> Arrange(Qt::Orientation axis, Requests requests, double room) const override;

private:
    int CellsAlong(Qt::Orientation axis, Requests requests) const;
    double NaturalCell(Qt::Orientation axis, Requests requests) const;

    int columnCount = 2;
    double cellWidth = 0;
    double cellHeight = 0;
};

} // namespace Platform
