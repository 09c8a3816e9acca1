#pragma once

#include "Platform/Engine/PerRun.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// The base of a plain class `T` that has one object per run. A protected constructor keeps others from making more.
template <class T>
class Singleton {
public:
    static T& instance()
    {
        struct Instance : T {};
        return PerRun<Instance>();
    }
};

} // namespace Vorlane
