#pragma once

#include "Platform/Engine/TemplateFields.h"

#include <QQuickItem>

#include <vector>

namespace Platform {

class Behaviour;

/// An object of the scene: an item with a name (`objectName`), an active flag and behaviours.
///
/// Layouts and anchors place a node. Its anchored position is an offset on top of that, so that a tween never fights
/// a layout.
class Node : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY visibleChanged)
    Q_PROPERTY(QPointF anchoredPosition READ AnchoredPosition WRITE SetAnchoredPosition)

public:
    explicit Node(QQuickItem* parent = nullptr);
    ~Node() override;

    /// An empty node under `parent`, or a root object of the scene.
    static Node* Create(const QString& name, QQuickItem* parent = nullptr);
    /// The nearest node at or above `object`.
    static Node* Around(const QObject* object);

    /// The node's own flag. An inactive node and all below it are hidden, take no input and get no updates.
    bool IsActive() const;
    void SetActive(bool active);
    bool IsActiveInHierarchy() const { return isVisible(); }

    /// In the units of its canvas, with y pointing up.
    QPointF AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(QPointF position);
    /// The anchored position at which this node's centre lies over the centre of `target`.
    QPointF AnchoredPositionOver(const QQuickItem* target) const;
    /// Sets the size, and with it the size that the node asks a layout for.
    void Resize(QSizeF size);

    /// The item that children go into: the node itself, unless it is a container with an inner item.
    virtual QQuickItem* Content() { return this; }
    Node* ParentNode() const { return Around(parentItem()); }
    /// Makes the node the last child of `parent`, which then owns it; with none, a root object of the scene.
    void SetParent(QQuickItem* parent);
    /// The nodes directly in `Content()`, in order, without those that are being destroyed.
    std::vector<Node*> ChildNodes();
    void DestroyChildren();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Keeps the root object that this node belongs to when another scene is loaded.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return keptAcrossScenes; }
    /// True from `Destroy` of this node or one above it until the end of that frame.
    bool IsBeingDestroyed() const;

    /// The node itself if it is a `T` (a widget), else its first behaviour that is one, else null.
    template <class T>
    T* GetComponent()
    {
        return First<T>(Components());
    }

    /// Searches this node and all below it, inactive ones too, parents first.
    template <class T>
    T* GetComponentInChildren()
    {
        return First<T>(ComponentsInChildren());
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren()
    {
        return All<T>(ComponentsInChildren());
    }

    /// Searches this node and those above it.
    template <class T>
    T* GetComponentInParent()
    {
        for (Node* node = this; node; node = node->ParentNode()) {
            if (T* component = node->GetComponent<T>())
                return component;
        }
        return nullptr;
    }

    /// The new behaviour has had its `OnCreated` when this returns.
    template <class T>
    T* AddComponent()
    {
        auto* behaviour = new T;
        Adopt(behaviour);
        return behaviour;
    }

    template <class T>
    T* GetOrAddComponent()
    {
        T* component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }

private:
    friend class Behaviour;
    friend class World;
    class Offset;

    template <class T>
    static T* First(const std::vector<QObject*>& components)
    {
        for (QObject* component : components) {
            if (auto* match = dynamic_cast<T*>(component))
                return match;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> All(const std::vector<QObject*>& components)
    {
        std::vector<T*> matches;
        for (QObject* component : components) {
            if (auto* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        }
        return matches;
    }

    std::vector<QObject*> Components();
    std::vector<QObject*> ComponentsInChildren();
    void Adopt(Behaviour* behaviour);

    std::vector<Ref<Behaviour>> behaviours;
    QPointF anchoredPosition;
    Offset* offset = nullptr;
    bool keptAcrossScenes = false;
    bool doomed = false;
};

/// Destroys the node and all below it, or the one behaviour, at the end of the frame. Null is ignored.
void Destroy(Node* node);
void Destroy(Behaviour* behaviour);

} // namespace Platform
