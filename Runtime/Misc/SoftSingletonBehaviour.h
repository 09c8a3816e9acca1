#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/PerRun.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// The base of a behaviour `T` of which a scene has at most one that counts: the first to be created. It goes with its
/// scene and is never created on demand.
template <class T, class Base = Behaviour>
class SoftSingletonBehaviour : public Base {
public:
    /// Null while there is none.
    static T* instance() { return static_cast<T*>(Registered().data()); }

protected:
    /// Overrides of these two call them as well.
    void OnCreated() override
    {
        if (!Registered())
            Registered() = this;
    }

    void OnDestroyed() override
    {
        if (Registered() == this)
            Registered().clear();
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

} // namespace Vorlane
