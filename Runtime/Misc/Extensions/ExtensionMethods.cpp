/*
 * Lists child nodes, and computes scroll targets after forcing a layout.
 */
#include "Runtime/Misc/Extensions/ExtensionMethods.h"

#include "Platform/Widgets/LayoutController.h"
#include "Platform/Widgets/ScrollView.h"

namespace Vorlane::ExtensionMethods {

std::vector<Node*> Chidrens(Node* parent)
{
    return parent->ChildNodes();
}

QPointF GetSnapToPositionToBringChildIntoView(ScrollView* view, const Node* child)
{
    RebuildLayouts(view);
    const QPointF inContent = child->mapToItem(view->ScrolledItem(), QPointF());
    // A child at (30, 200) gives (-30, 200): the content moves left by 30 and up by 200.
    return {-inContent.x(), inContent.y()};
}

} // namespace Vorlane::ExtensionMethods
