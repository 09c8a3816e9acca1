/*
 * Gathers the node's children on start, puts spacers after them if asked to, and a frame later
 * switches the `ContentSizeFitter` on or off by comparing the content's implicit height with the
 * height of the view. Spacers are made in that one pass, so a child registered later gets none.
 * `Resize` can be called again whenever the content has changed.
 */
#include "Runtime/Misc/UI/AutoSizedScrollViewContent.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Fitters.h"
#include "Platform/Widgets/LayoutElement.h"
#include "Platform/Widgets/ScrollView.h"

namespace Vorlane {

TEMPLATE_TYPE(AutoSizedScrollViewContent);

namespace {

constexpr auto spacerName = "FlexibleSplit";

} // namespace

Task<> AutoSizedScrollViewContent::Arrange()
{
    for (Node* child : node()->ChildNodes())
        RegisterChild(child);
    if (splitChildrens)
        Split();
    co_await NextFrame();
    Resize();
}

void AutoSizedScrollViewContent::RegisterChild(Node* child)
{
    // Spacers are told apart by name alone, so a child that bears this name is passed over, as is
    // one already held.
    if (child->objectName() == spacerName || std::ranges::count(childrens, child, &Ref<Node>::get) > 0)
        return;
    // Nodes destroyed meanwhile leave null references, which the sort below would otherwise
    // follow.
    std::erase(childrens, nullptr);
    childrens.emplace_back(child);
    std::ranges::sort(childrens, {}, &Node::SiblingIndex);
}

void AutoSizedScrollViewContent::Split()
{
    std::erase(childrens, nullptr);
    // Children take the even places and spacers the odd ones: A and B end as A 0, spacer 1, B 2,
    // spacer 3. This relies on the list being in sibling order.
    for (int index = 0; Node * child : childrens) {
        child->SetSiblingIndex(index++);
        Node* spacer = Node::Create(spacerName, node());
        spacer->SetSiblingIndex(index++);
        LayoutElement::Of(spacer).SetPreferredHeight(splitterPreferedHeight);
        LayoutElement::Of(spacer).SetFillHeight(flexibleSplit);
    }
}

void AutoSizedScrollViewContent::Resize()
{
    RebuildLayouts(node());
    // Measured against the view, since content that has been fitted once is always as high as its children.
    const QQuickItem* view = node()->GetComponentInParent<ScrollView>();
    const double room = (view ? view : node())->height();
    // Content of 900 in a view of 600 turns the fitter on; content of exactly 600 turns it off.
    node()->GetComponent<ContentSizeFitter>()->SetEnabled(node()->implicitHeight() > room);
}

bool AutoSizedScrollViewContent::ContentSizeFitterEnabled() const
{
    return node()->GetComponent<ContentSizeFitter>()->IsEnabled();
}

} // namespace Vorlane

#include "moc_AutoSizedScrollViewContent.cpp"
