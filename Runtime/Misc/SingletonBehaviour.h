#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/PerRun.h"
#include "Runtime/Namespaces.h"

#include <typeinfo>

namespace Vorlane {

namespace Singletons {

/// A root object named after the type, kept across scenes.
Node* CreateNodeFor(const std::type_info& type);
void CreateFromTemplate(const QString& name);
void DestroyDuplicate(Node* node, const std::type_info& type);

} // namespace Singletons

/// The base of a behaviour `T` that exists once and outlives every scene. A template may hold it; otherwise it is
/// created on first use, from the template that its `templateName` names, or else on an empty node.
template <class T, class Base = Behaviour>
class SingletonBehaviour : public Base {
public:
    static T& instance()
    {
        if (!instanceNotNull()) {
            if constexpr (requires { T::templateName; })
                Singletons::CreateFromTemplate(T::templateName);
            else
                Registered() = Singletons::CreateNodeFor(typeid(T))->template AddComponent<T>();
        }
        return static_cast<T&>(*Registered());
    }

    /// Never creates the instance.
    static bool instanceNotNull() { return !Registered().isNull(); }

protected:
    /// Overrides call this first. A duplicate is destroyed with its whole node.
    void OnCreated() override
    {
        if (instanceNotNull()) {
            Singletons::DestroyDuplicate(this->node(), typeid(T));
        } else {
            Registered() = this;
            this->node()->KeepAcrossScenes();
        }
    }

private:
    static Ref<Behaviour>& Registered()
    {
        struct Registration {
            Ref<Behaviour> behaviour;
        };
        return PerRun<Registration>().behaviour;
    }
};

/// A `SingletonBehaviour` whose instance only `T` itself can reach.
template <class T>
class InternalSingletionBehaviour : public SingletonBehaviour<T> {
protected:
    using SingletonBehaviour<T>::instance;
    using SingletonBehaviour<T>::instanceNotNull;
};

} // namespace Vorlane
