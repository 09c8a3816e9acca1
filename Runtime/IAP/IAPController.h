#pragma once

#include "Runtime/BaseService.h"

namespace Vorlane::IAP {

/// Sells the in-app products.
class IAPController : public BaseService<IAPController> {
public:
    /// Whether an active subscription makes the player a VIP, who sees no ads.
    static bool IsVIP() { return false; }
    static inline Event<> VIPStatusChange;

    static bool RemoveAdsProductExist() { return false; }
    static void RequestRemoveAds() {}
    /// Purchases come back by themselves, when the store delivers them again.
    static void RestorePurchases() {}
};

} // namespace Vorlane::IAP
