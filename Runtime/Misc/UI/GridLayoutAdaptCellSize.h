#pragma once

#include "Platform/Widgets/GridGroup.h"
#include "Runtime/Misc/ComponentReferenceBehaviour.h"

namespace Vorlane {

/// Makes the cells of its grid follow the grid's width.
class GridLayoutAdaptCellSize : public ComponentReferenceBehaviour<GridGroup> {
    Q_OBJECT

public:
    /// A cell's height is its width times this.
    TEMPLATE_VALUE(double, widthHeightRatio, 1)

protected:
    void OnUpdate() override { AdaptCellSizes(); }

private:
    void AdaptCellSizes();
};

} // namespace Vorlane
