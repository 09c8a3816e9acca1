/*
 * Builds the scene's objects on Qt's items: their place in the tree, their active flag, their
 * offset and the behaviours they carry. Children go into the parent's `Content`, which may be an
 * inner item, so walks up and down the tree pass through plain items to find nodes. Adding a
 * behaviour and destroying anything go through the current world.
 */
#include "Platform/Engine/Node.h"

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/QtInternals.h"
#include "Platform/Engine/Stage.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/World.h"

#include <QMatrix4x4>

namespace Platform {

TEMPLATE_TYPE(Node);

// Shifts the item by its anchored position and leaves x and y to layouts and anchors. It reads the
// position from the node whenever it is applied, so a change needs only an `update`.
class Node::Offset : public QQuickTransform {
public:
    explicit Offset(Node* owner) : QQuickTransform(owner), node(owner) { prependToItem(owner); }

    void applyTo(QMatrix4x4* matrix) const override
    {
        // Anchored positions point up and Qt's y points down, hence the sign: (10, 5) moves the
        // node 10 to the right and 5 up.
        matrix->translate(QVector3D(QPointF(node->anchoredPosition.x(), -node->anchoredPosition.y())));
    }

    using QQuickTransform::update;

private:
    Node* node;
};

Node::Node(QQuickItem* parent) : QQuickItem(parent) {}

Node::~Node()
{
    // Qt is about to take the children apart, which must not look to them like being enabled or disabled.
    for (const auto& behaviour : behaviours) {
        if (behaviour)
            behaviour->Silence();
    }
}

Node* Node::Create(const QString& name, QQuickItem* parent)
{
    auto* node = new Node;
    node->setObjectName(name);
    node->SetParent(parent);
    return node;
}

Node* Node::Around(const QObject* object)
{
    for (auto* current = const_cast<QObject*>(object); current;) {
        if (auto* node = qobject_cast<Node*>(current))
            return node;
        // Items go up through their visual parent, which can differ from their owner; other
        // objects, such as behaviours, go up through their owner.
        const auto* item = qobject_cast<QQuickItem*>(current);
        current = item ? item->parentItem() : current->parent();
    }
    return nullptr;
}

bool Node::IsActive() const
{
    // `isVisible` would also be false below a hidden parent, while this flag holds what was set on
    // the node itself.
    return QQuickItemPrivate::get(this)->explicitVisible;
}

void Node::SetActive(bool active)
{
    // Below an inactive node Qt announces nothing, but bindings and layouts follow the flag there too.
    const bool goesUnnoticed = active != IsActive() && parentItem() && !parentItem()->isVisible();
    setVisible(active);
    if (goesUnnoticed)
        Q_EMIT visibleChanged();
}

void Node::SetAnchoredPosition(QPointF position)
{
    if (position == anchoredPosition)
        return;
    anchoredPosition = position;
    // Created at the first change from zero, so a node that is never moved carries no transform.
    if (!offset)
        offset = new Offset(this);
    offset->update();
}

QPointF Node::AnchoredPositionOver(const QQuickItem* target) const
{
    const auto centreOf = [this](const QQuickItem* item) {
        return item->mapToItem(parentItem(), QPointF(item->width() / 2, item->height() / 2));
    };
    const QPointF distance = centreOf(target) - centreOf(this);
    // This node's centre already includes its current offset, so the remaining distance is added
    // to that offset, with y flipped. From (10, 0), a target 30 to the right and 20 below gives
    // (40, -20).
    return anchoredPosition + QPointF(distance.x(), -distance.y());
}

void Node::Resize(QSizeF size)
{
    setImplicitSize(size.width(), size.height());
    setSize(size);
}

void Node::SetParent(QQuickItem* parent)
{
    if (auto* parentNode = qobject_cast<Node*>(parent))
        parent = parentNode->Content();
    else if (!parent)
        parent = Stage::Root();
    // Qt keeps the two apart: the first parent deletes the node, the second decides where and in
    // which order it is drawn.
    setParent(parent);
    setParentItem(parent);
}

std::vector<Node*> Node::ChildNodes()
{
    std::vector<Node*> nodes;
    for (QQuickItem* child : Content()->childItems()) {
        if (auto* node = qobject_cast<Node*>(child); node && !node->doomed)
            nodes.push_back(node);
    }
    return nodes;
}

void Node::DestroyChildren()
{
    for (Node* child : ChildNodes())
        Destroy(child);
}

int Node::SiblingIndex() const
{
    return parentItem() ? static_cast<int>(parentItem()->childItems().indexOf(this)) : 0;
}

void Node::SetSiblingIndex(int index)
{
    auto siblings = parentItem() ? parentItem()->childItems() : QList<QQuickItem*>();
    // The node is taken out first, so that `index` is its final place: moving A to 1 in A, B, C
    // leaves B, C and stacks A before C, which gives B, A, C.
    siblings.removeOne(this);
    // A negative index means the first place and one past the end the last. A node without
    // siblings stays as it is.
    if (index < siblings.size() && !siblings.isEmpty())
        stackBefore(siblings[std::max(index, 0)]);
    else if (!siblings.isEmpty())
        stackAfter(siblings.last());
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::KeepAcrossScenes()
{
    // The flag is set on the topmost node alone, so `IsKeptAcrossScenes` of a node below it does
    // not tell.
    if (Node* above = ParentNode())
        above->KeepAcrossScenes();
    else
        keptAcrossScenes = true;
}

bool Node::IsBeingDestroyed() const
{
    const Node* above = ParentNode();
    // Asks upwards, so that a node below a doomed one counts too, even if its own flag is unset.
    return doomed || (above && above->IsBeingDestroyed());
}

std::vector<QObject*> Node::Components()
{
    std::vector<QObject*> components{this};
    for (const auto& behaviour : behaviours) {
        if (behaviour)
            components.push_back(behaviour);
    }
    return components;
}

std::vector<QObject*> Node::ComponentsInChildren()
{
    std::vector<QObject*> components;
    // Takes itself as a parameter in order to recurse. It goes down through plain items as well,
    // or nodes inside an inner `Content` item would be missed.
    const auto collect = [&](const auto& self, QQuickItem* item) -> void {
        if (auto* node = qobject_cast<Node*>(item))
            std::ranges::copy(node->Components(), std::back_inserter(components));
        for (QQuickItem* child : item->childItems())
            self(self, child);
    };
    collect(collect, this);
    return components;
}

void Node::Adopt(Behaviour* behaviour)
{
    World& world = World::Current();
    // Counted before the new behaviour joins the list, so the number given to `BringToLife` covers
    // only those that were waiting already.
    const auto position = world.UnbornCount();
    behaviour->setParent(this);
    world.AddUnborn(behaviour);
    world.BringToLife(position);
}

void Destroy(Node* node)
{
    if (node)
        World::Current().Doom(node);
}

void Destroy(Behaviour* behaviour)
{
    if (behaviour)
        World::Current().Doom(behaviour);
}

} // namespace Platform

#include "moc_Node.cpp"
