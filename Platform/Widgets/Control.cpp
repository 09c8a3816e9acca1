/*
 * Turns mouse events into presses, drags and clicks, and gives screen readers a name and a press
 * of their own. A press starts tracking, moves update the pressed look, and a release or a lost
 * grab ends both through mouseUngrabEvent.
 */
#include "Platform/Widgets/Control.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Accessibility.h"
#include "Platform/Widgets/Label.h"

namespace Platform {

namespace {

// Searches depth first in child order and skips hidden children with all that is in them. A label
// ends its branch, even when its text is empty.
QString FirstText(const QQuickItem* item)
{
    if (const auto* label = qobject_cast<const Label*>(item))
        return label->PlainText();
    for (const QQuickItem* child : item->childItems()) {
        if (QString text = child->isVisible() ? FirstText(child) : QString(); !text.isEmpty())
            return text;
    }
    return {};
}

} // namespace

Control::Control(QQuickItem* parent) : Node(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    ExposeToAccessibility(this);
}

void Control::SetInteractable(bool value)
{
    if (std::exchange(usable, value) == value)
        return;
    // Ends a press under way, so lifting the finger is no click even if the control is made
    // interactable again before then.
    if (!usable)
        mouseUngrabEvent();
    Q_EMIT interactableChanged();
}

QString Control::AccessibleName() const
{
    return givenName.isEmpty() ? FirstText(this) : givenName;
}

void Control::SetAccessibleName(const QString& value)
{
    if (std::exchange(givenName, value) == value)
        return;
    AccessibleNameChanged(this);
    Q_EMIT accessibleNameChanged();
}

void Control::Press()
{
    if (RespondsToInput())
        Log::Guard([&] { OnClicked(boundingRect().center()); });
}

void Control::SetPressed(bool value)
{
    if (std::exchange(held, value) != value)
        Q_EMIT pressedChanged();
}

void Control::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    tracking = RespondsToInput();
    SetPressed(tracking);
}

void Control::mouseMoveEvent(QMouseEvent* event)
{
    if (!tracking)
        return;
    // Sliding off only drops the pressed look; tracking goes on, so sliding back and lifting still
    // clicks.
    SetPressed(contains(event->position()));
    Log::Guard([&] { OnDragged(event->position()); });
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    // Decided before the ungrab, which clears tracking. The click comes after it, so listeners
    // find the control already released.
    const bool isClick = tracking && RespondsToInput() && contains(event->position());
    mouseUngrabEvent();
    if (isClick)
        Log::Guard([&] { OnClicked(event->position()); });
}

void Control::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press has been delivered already; two quick taps are two clicks.
    event->accept();
}

void Control::mouseUngrabEvent()
{
    tracking = false;
    setKeepMouseGrab(false);
    SetPressed(false);
}

TEMPLATE_TYPE(Control);

} // namespace Platform

#include "moc_Control.cpp"
