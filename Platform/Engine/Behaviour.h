#pragma once

#include "Platform/Engine/Node.h"

#include <QQmlParserStatus>

namespace Platform {

/// Logic attached to a node: declared inside it in a template, or added with `Node::AddComponent`.
///
/// An exception of a callback is logged and ends only that callback.
class Behaviour : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled)

public:
    /// There from `OnCreated` on.
    Node* node() const { return attachedTo; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Enabled on an active node: between `OnEnabled` and `OnDisabled`.
    bool IsActiveAndEnabled() const { return running; }

protected:
    /// The whole template stands and its references are set. Runs on inactive nodes too, in the template's order.
    virtual void OnCreated() {}
    /// Whenever the behaviour becomes active and enabled; the first time after the whole template's `OnCreated`.
    virtual void OnEnabled() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// After this frame's tasks and tweens.
    virtual void OnLateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    /// The last callback of a run: like a phone, the engine ends without `OnDisabled` and `OnDestroyed`.
    virtual void OnApplicationQuit() {}
    virtual void OnDisabled() {}
    /// Everything that is destroyed along with this behaviour still exists.
    virtual void OnDestroyed() {}

private:
    friend class Node;
    friend class World;

    enum class Phase { Unborn, Created, Alive, Ended };

    void classBegin() override;
    void componentComplete() override {}

    void Attach();
    void NameReferences();
    void UpdateRunning();
    void End();
    void Silence();

    Node* attachedTo = nullptr;
    Phase phase = Phase::Unborn;
    bool enabled = true;
    bool running = false;
    bool started = false;
};

} // namespace Platform
