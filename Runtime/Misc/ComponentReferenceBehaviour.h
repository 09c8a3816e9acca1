#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// The base of a behaviour that works on a `T` of its own node: the node itself, or another of its behaviours.
template <class T>
class ComponentReferenceBehaviour : public Behaviour {
public:
    /// Null while the node has none.
    T* referenceComponent() const
    {
        if (!component && node())
            component = node()->template GetComponent<T>();
        return component;
    }

private:
    mutable Ref<T> component;
};

} // namespace Vorlane
