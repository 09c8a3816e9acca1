#pragma once

#include "Platform/Widgets/GridGroup.h"
#include "Runtime/Misc/ComponentReferenceBehaviour.h"

namespace Vorlane {

/// Makes the cells of its grid follow the grid's width. They are computed anew only when what they follow changes.
class GridLayoutAdaptCellSize : public ComponentReferenceBehaviour<GridGroup> {
    Q_OBJECT

public:
    /// A cell's height is its width times this.
    TEMPLATE_VALUE(double, widthHeightRatio, 1)

protected:
    void OnStart() override { AdaptCellSizes(); }
    void OnUpdate() override;

private:
    void AdaptCellSizes();

    /// What the cells were last computed from: the grid's rectangle, paddings, spacing and ratio.
    QRectF parentRect;
    QMarginsF parentRectOffset;
    double parentSpacing = 0;
    double last_widthHeightRatio = 0;
};

} // namespace Vorlane
