#include "Runtime/Misc/UI/GridLayoutAdaptCellSize.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Debug/Debug.h"

namespace Vorlane {

TEMPLATE_TYPE(GridLayoutAdaptCellSize);

void GridLayoutAdaptCellSize::AdaptCellSizes()
{
    GridGroup* grid = referenceComponent();
    // One spacing is taken off, however many columns there are.
    const double room = grid->width() - grid->LeftPadding() - grid->RightPadding() - grid->Spacing();
    const double cellWidth = room / grid->Columns();
    const QSizeF cellSize(cellWidth, cellWidth * widthHeightRatio);
    if (cellSize == grid->CellSize())
        return;
    Debug::Log("Adapting cell sizes");
    grid->SetCellSize(cellSize);
}

} // namespace Vorlane

#include "moc_GridLayoutAdaptCellSize.cpp"
