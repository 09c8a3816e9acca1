/*
 * Places the hint panel each time it is enabled, from the heights of what the game panel lays out
 * at that moment. Later layout changes need another call to UpdatePosition.
 */
#include "Runtime/YatzyGame/UI/Hint/HintPanelPosition.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/LayoutElement.h"
#include "Runtime/YatzyGame/UI/Hint/YatzyHintController.h"

namespace Yatzy::UI {

void HintPanelPosition::UpdatePosition()
{
    constexpr double defaultLift = 150;
    constexpr double gap = 5;

    // Laid out children of 100 and 60 give a lift of 5 + 160 = 165.
    double lift = gap;
    for (Node* child : gamePanel->ChildNodes()) {
        if (!LayoutElement::Of(child).IgnoresLayout())
            lift += child->height();
    }
    const bool fits = FitsHintPanel(*gamePanelFlexibleSpace);
    node()->SetAnchoredPosition({0, fits ? lift : defaultLift});
    // The panel keeps below the sheet: its template shrinks a long text to this height.
    if (fits) {
        // With y 600, height 80 and lift 165 the bottom is at 515. A free space that starts at 400
        // then leaves a room of 110.
        const double liftedBottom = node()->y() + node()->height() - lift;
        node()->setProperty("room", liftedBottom - gamePanelFlexibleSpace->y() - gap);
    }
}

TEMPLATE_TYPE(HintPanelPosition);

} // namespace Yatzy::UI

#include "moc_HintPanelPosition.cpp"
