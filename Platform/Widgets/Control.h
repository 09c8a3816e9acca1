#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Node.h"

#include <QAccessible>

namespace Platform {

/// Something the player presses. It takes the press even while it is not interactable, and gives it up to a scroll
/// view around it once the finger drags. What its hooks throw is logged.
class Control : public Node {
    Q_OBJECT
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(QString accessibleName READ AccessibleName WRITE SetAccessibleName NOTIFY accessibleNameChanged)

public:
    explicit Control(QQuickItem* parent = nullptr);

    bool IsInteractable() const { return usable; }
    void SetInteractable(bool value);
    /// Whether a finger is down on it.
    bool IsPressed() const { return held; }

    /// What a screen reader calls it: the name that was set, else its first visible text.
    QString AccessibleName() const;
    void SetAccessibleName(const QString& value);
    /// What it is to a screen reader.
    virtual QAccessible::Role AccessibleRole() const { return QAccessible::Button; }
    /// Whether a screen reader may press it, to the effect of a tap at its centre.
    virtual bool IsPressable() const { return true; }
    /// A screen reader's press: what a tap at its centre does, when a tap would count.
    void Press();

Q_SIGNALS:
    void interactableChanged();
    void pressedChanged();
    void accessibleNameChanged();

protected:
    virtual bool RespondsToInput() const { return usable; }
    virtual void OnDragged(QPointF /*point*/) {}
    /// The finger was lifted from the control on which it came down.
    virtual void OnClicked(QPointF /*point*/) {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void SetPressed(bool value);

    QString givenName;
    bool usable = true;
    bool held = false;
    bool tracking = false;
};

} // namespace Platform
