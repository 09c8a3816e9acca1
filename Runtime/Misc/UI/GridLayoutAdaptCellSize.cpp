/*
 * Compares the grid on every update with a snapshot of what its cells were computed from, and
 * computes them again when something differs. The snapshot is renewed in the same step as the
 * computation, so one change does not set it off over and over.
 */
#include "Runtime/Misc/UI/GridLayoutAdaptCellSize.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Debug/Debug.h"

namespace Vorlane {

TEMPLATE_TYPE(GridLayoutAdaptCellSize);

namespace {

QMarginsF Paddings(const GridGroup* grid)
{
    return {grid->LeftPadding(), grid->TopPadding(), grid->RightPadding(), grid->BottomPadding()};
}

} // namespace

void GridLayoutAdaptCellSize::OnUpdate()
{
    const GridGroup* grid = referenceComponent();
    constexpr double leastChange = 1e-10;
    // Squared below so that the sign does not matter: a change in spacing counts from 0.00001
    // upwards.
    const double spacingChange = grid->Spacing() - parentSpacing;
    // The rectangle includes the position, so merely moving the grid also leads to a new
    // computation.
    if (QRectF(grid->position(), grid->size()) != parentRect || Paddings(grid) != parentRectOffset ||
        widthHeightRatio != last_widthHeightRatio || spacingChange * spacingChange >= leastChange)
        AdaptCellSizes();
}

void GridLayoutAdaptCellSize::AdaptCellSizes()
{
    Debug::Log("Adapting cell sizes");
    GridGroup* grid = referenceComponent();
    parentRect = QRectF(grid->position(), grid->size());
    parentRectOffset = Paddings(grid);
    parentSpacing = grid->Spacing();
    last_widthHeightRatio = widthHeightRatio;
    // One spacing is taken off, however many columns there are.
    const double room = grid->width() - grid->LeftPadding() - grid->RightPadding() - grid->Spacing();
    // A width of 330 with side paddings of 10, a spacing of 10 and 3 columns leaves 300, so a cell
    // is 100 wide, and 150 high at a ratio of 1.5.
    const double cellWidth = room / grid->Columns();
    grid->SetCellSize({cellWidth, cellWidth * widthHeightRatio});
}

} // namespace Vorlane

#include "moc_GridLayoutAdaptCellSize.cpp"
