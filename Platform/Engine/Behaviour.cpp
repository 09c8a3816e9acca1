/*
 * Takes a behaviour through its phases and calls its callbacks as its state changes. It is
 * reported to the World when its creation begins, and Attach then ties it to a node. From there
 * UpdateRunning weighs phase, enabled flag and node together, until End or Silence closes the
 * life.
 */
#include "Platform/Engine/Behaviour.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <QMetaProperty>

namespace Platform {

void Behaviour::SetEnabled(bool enable)
{
    enabled = enable;
    UpdateRunning();
}

void Behaviour::classBegin()
{
    // Taken now: a template that forwards its children to an inner item is about to move this object there.
    attachedTo = qobject_cast<Node*>(parent());
    World::Current().AddUnborn(this);
}

void Behaviour::Attach()
{
    if (!attachedTo)
        attachedTo = Node::Around(parent());
    if (!attachedTo) {
        Log::Error(QString("%1 stands outside any node").arg(metaObject()->className()));
        Silence();
        return;
    }
    phase = Phase::Created;
    std::erase(attachedTo->behaviours, nullptr);
    attachedTo->behaviours.emplace_back(this);
    connect(attachedTo, &QQuickItem::visibleChanged, this, &Behaviour::UpdateRunning);
    NameReferences();
}

void Behaviour::NameReferences()
{
    // Starts past the properties of Behaviour and its bases, so only those that subclasses add are
    // looked at. An unnamed object held in a property `title` is named "title"; a name that is
    // already set stays.
    for (int index = staticMetaObject.propertyCount(); index < metaObject()->propertyCount(); ++index) {
        const QMetaProperty field = metaObject()->property(index);
        if (!field.metaType().flags().testFlag(QMetaType::PointerToQObject))
            continue;
        auto* target = field.read(this).value<QObject*>();
        if (target && target != attachedTo && target->objectName().isEmpty())
            target->setObjectName(field.name());
    }
}

void Behaviour::UpdateRunning()
{
    // The phase is tested first, since `enabled` may be set before there is a node.
    const bool shouldRun = phase == Phase::Alive && enabled && attachedTo->IsActiveInHierarchy();
    // The new state is stored before the callback, so a behaviour that disables itself in
    // OnEnabled gets its OnDisabled.
    if (std::exchange(running, shouldRun) != shouldRun)
        Log::Guard([&] { shouldRun ? OnEnabled() : OnDisabled(); });
}

void Behaviour::End()
{
    // With the phase ended, UpdateRunning can only switch off, so OnDisabled comes before
    // OnDestroyed. A second call does nothing.
    const Phase previous = std::exchange(phase, Phase::Ended);
    UpdateRunning();
    if (previous == Phase::Created || previous == Phase::Alive)
        Log::Guard([this] { OnDestroyed(); });
}

void Behaviour::Silence()
{
    phase = Phase::Ended;
    // Cleared directly, so that no OnDisabled runs.
    running = false;
}

} // namespace Platform

#include "moc_Behaviour.cpp"
