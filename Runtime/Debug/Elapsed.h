#pragma once

#include "Platform/Data/Format.h"
#include "Platform/Data/TimeSpan.h"
#include "Platform/Engine/Clock.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// The real time since `start`, a reading of `Clock::RealTime`, as timed log lines show it: "1.500", without minutes.
inline QString ElapsedSince(double start)
{
    return Format(R"({0:s\.fff})", TimeSpan::FromSeconds(Clock::RealTime() - start));
}

} // namespace Vorlane
