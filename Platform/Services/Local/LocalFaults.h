#pragma once

#include "Platform/Engine/PerRun.h"

#include <set>

namespace Platform {

/// A way in which a local service can be made to fail, besides taking the device offline.
enum class Fault {
    CloudDependencies,
    SignIn,
    DocumentRead,
    DocumentWrite,
    ConfigFetch,
    ConfigThrottle,
    FileTransfer,
    /// Files arrive with a byte changed.
    FileCorruption,
    ConversionData,
    InviteLink,
    AdLoad,
    AdDisplay,
    AdBid,
    StoreStart,
    Payment,
    SubscriptionInfo,
};

/// The faults in force for the rest of this run.
inline std::set<Fault>& LocalFaults()
{
    return PerRun<std::set<Fault>>();
}

} // namespace Platform
