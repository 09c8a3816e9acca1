#pragma once

#include "Runtime/CurrenciesStore/UI/VCStorePackBase.h"

namespace Vorlane::CurrenciesStore {

/// Gems at every renewal. While the player is subscribed it only says so.
class VCStoreGemPack_Subscription : public VCStorePackBase<IAP::UI::VCStoreGemPackConfig> {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Label, gemsCount)
    TEMPLATE_REF(Platform::Node, activePanel)

protected:
    void SetupPayout(const IAP::Payout& payout) override;
    void SetupPrice(const Product& product) override;
    void SetupBadges(const Product& product) override;
};

} // namespace Vorlane::CurrenciesStore
