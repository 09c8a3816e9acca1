/*
 * Maps being online to the local area network and being offline to NotReachable, so the carrier
 * value is never returned here.
 */
#pragma once

#include "Platform/Data/EnumNames.h"
#include "Platform/Device/Device.h"

namespace Platform {

NAMED_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork);

/// A desktop has no carrier.
inline NetworkReachability CurrentNetworkReachability()
{
    return Device::IsOnline() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

} // namespace Platform
