#pragma once

#include "Runtime/BaseService.h"

namespace Vorlane::IAP {

/// Sells the in-app products.
class IAPController : public BaseService<IAPController> {
public:
    /// Whether an active subscription makes the player a VIP, who sees no ads.
    static bool IsVIP() { return false; }
};

} // namespace Vorlane::IAP
