#pragma once

#include "Runtime/CurrenciesStore/UI/VCStorePackBase.h"

#include <algorithm>

namespace Vorlane::CurrenciesStore {

/// "2d 5h 30m" or, once no more than a day remains, "5h 30m 12s".
QString GetRemainingTimeStr(TimeSpan remaining);

/// A pack that counts its offer down. Offered when the store opened, it stays while the store is open, its count at
/// zero once the time is up.
template <std::derived_from<IAP::UI::VCStoreLimitedOfferPackConfig> T>
class VCStoreLimitedOfferPackBase : public VCStorePackBase<T> {
protected:
    void OnFixedUpdate() override
    {
        if (offerTimer)
            offerTimer->SetText(GetRemainingTimeStr(std::max(this->config.GetRemainingDuration(), TimeSpan())));
    }

    /// Optional.
    Ref<Label> offerTimer;
};

} // namespace Vorlane::CurrenciesStore
