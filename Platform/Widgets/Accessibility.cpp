#include "Platform/Widgets/Accessibility.h"

#include "Platform/Engine/QtInternals.h"
#include "Platform/Widgets/Control.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"

namespace Platform {
namespace {

/// Below this an item shows nothing, though Qt still counts it as visible.
constexpr double faintestOpacity = 0.01;

double ShownOpacity(const QQuickItem* item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

/// Where the item can be seen in the window, after the clips of the items around it: empty when nowhere.
QRectF ShownArea(const QQuickItem* item)
{
    QRectF area = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip())
            area &= outer->mapRectToScene(outer->boundingRect());
    }
    if (const QQuickWindow* window = item->window())
        area &= QRectF(QPointF(), window->size());
    return area;
}

/// Qt's view of an item, with the role, name, state and actions of our controls and labels.
class AccessibleWidget final : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::Role role() const override
    {
        if (const Control* control = AsControl())
            return control->AccessibleRole();
        return QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleQuickItem::text(kind);
        if (const Control* control = AsControl())
            return control->AccessibleName();
        const auto* label = qobject_cast<const Label*>(object());
        return label ? label->PlainText() : QString();
    }

    QAccessible::State state() const override
    {
        // Qt Quick's own state says nothing of an item without Qt's attached accessibility properties.
        QAccessible::State state = QAccessibleQuickItem::state();
        state.invisible = !item()->isVisible() || ShownOpacity(item()) < faintestOpacity;
        state.offscreen = ShownArea(item()).isEmpty();
        if (const Control* control = AsControl()) {
            state.disabled = !control->IsInteractable();
            state.focusable = true;
        }
        if (const auto* toggle = qobject_cast<const Toggle*>(object())) {
            state.checkable = true;
            state.checked = toggle->IsOn();
        }
        return state;
    }

    QStringList actionNames() const override
    {
        const Control* control = AsControl();
        if (!control || !control->IsPressable() || !control->IsInteractable())
            return {};
        if (qobject_cast<const Toggle*>(control))
            return {toggleAction(), pressAction()};
        return {pressAction()};
    }

    void doAction(const QString& action) override
    {
        if (Control* control = AsControl(); control && actionNames().contains(action))
            control->Press();
    }

private:
    Control* AsControl() const { return qobject_cast<Control*>(object()); }
};

QAccessibleInterface* InterfaceOf(const QString& /*className*/, QObject* object)
{
    if (qobject_cast<Control*>(object) || qobject_cast<Label*>(object))
        return new AccessibleWidget(static_cast<QQuickItem*>(object));
    return nullptr;
}

} // namespace

void ExposeToAccessibility(QQuickItem* item)
{
    // Qt asks the factory installed last first, so this one answers before Qt Quick's own.
    static const bool installed = (QAccessible::installFactory(&InterfaceOf), true);
    Q_UNUSED(installed)
    QQuickItemPrivate::get(item)->setAccessible();
}

void AccessibleNameChanged(QQuickItem* item)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(item, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace Platform
