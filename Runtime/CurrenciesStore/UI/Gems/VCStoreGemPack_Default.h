#pragma once

#include "Runtime/CurrenciesStore/UI/VCStorePackBase.h"

namespace Vorlane::CurrenciesStore {

/// Gems, bought once or earned with a video.
class VCStoreGemPack_Default : public VCStorePackBase<IAP::UI::VCStoreGemPackConfig> {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Label, gemsCount)
    /// Optional, and the other two with it.
    TEMPLATE_REF(Platform::Node, discountPanel)
    TEMPLATE_REF(Vorlane::UI::VL_ColorComponent, discountPanelColor)
    TEMPLATE_REF(Vorlane::LocalizedText, discountText)

protected:
    void SetupPayout(const IAP::Payout& payout) override;
    void SetupBadges(const Product& product) override;
};

} // namespace Vorlane::CurrenciesStore
