#pragma once

#include "Platform/Engine/PerRun.h"
#include "Runtime/Namespaces.h"

#include <QString>

namespace Vorlane {

/// A remote-configuration key that a game declares as an object, where it cannot add to `RCGameKeys`.
struct RCGameKeysV2 {
    explicit RCGameKeysV2(QString name) : Name(std::move(name)), id(PerRun<Counter>().next++) {}

    QString ToString() const { return Name; }

    QString Name;
    /// From 0, in the order of creation.
    int id;

private:
    struct Counter {
        int next = 0;
    };
};

} // namespace Vorlane
