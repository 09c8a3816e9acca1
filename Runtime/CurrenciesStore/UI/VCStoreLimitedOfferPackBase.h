#pragma once

#include "Runtime/CurrenciesStore/UI/VCStorePackBase.h"

namespace Vorlane::CurrenciesStore {

/// "2d 5h 30m" or, once no more than a day remains, "5h 30m 12s".
QString GetRemainingTimeStr(TimeSpan remaining);

/// A pack that counts its offer down, and goes when the time is up.
template <std::derived_from<IAP::UI::VCStoreLimitedOfferPackConfig> T>
class VCStoreLimitedOfferPackBase : public VCStorePackBase<T> {
protected:
    void OnFixedUpdate() override
    {
        if (!this->config.IsAvailable()) {
            this->SetEnabled(false);
            this->Remove();
        } else if (offerTimer) {
            offerTimer->SetText(GetRemainingTimeStr(this->config.GetRemainingDuration()));
        }
    }

    /// Optional.
    Ref<Label> offerTimer;
};

} // namespace Vorlane::CurrenciesStore
