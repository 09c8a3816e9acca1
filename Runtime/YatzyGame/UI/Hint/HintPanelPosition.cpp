#include "Runtime/YatzyGame/UI/Hint/HintPanelPosition.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/LayoutElement.h"
#include "Runtime/YatzyGame/UI/Hint/YatzyHintController.h"

namespace Yatzy::UI {

void HintPanelPosition::UpdatePosition()
{
    constexpr double defaultLift = 150;
    constexpr double gap = 5;

    double lift = gap;
    for (Node* child : gamePanel->ChildNodes()) {
        if (!LayoutElement::Of(child).IgnoresLayout())
            lift += child->height();
    }
    node()->SetAnchoredPosition({0, FitsHintPanel(*gamePanelFlexibleSpace) ? lift : defaultLift});
}

TEMPLATE_TYPE(HintPanelPosition);

} // namespace Yatzy::UI

#include "moc_HintPanelPosition.cpp"
