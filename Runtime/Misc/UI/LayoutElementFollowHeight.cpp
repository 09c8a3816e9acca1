/*
 * Copies the node's height into its preferred width on each update, and into its minimum width
 * too, so that a crowded layout does not squeeze it narrower.
 */
#include "Runtime/Misc/UI/LayoutElementFollowHeight.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/LayoutElement.h"

namespace Vorlane {

TEMPLATE_TYPE(LayoutElementFollowHeight);

void LayoutElementFollowHeight::OnUpdate()
{
    LayoutElement& element = LayoutElement::Of(node());
    element.SetPreferredWidth(node()->height());
    element.SetMinWidth(node()->height());
}

} // namespace Vorlane

#include "moc_LayoutElementFollowHeight.cpp"
