/*
 * Declares two looks for the same pack configuration: one that shows the roll count, category,
 * ribbon and bonus, and one that only colours its price button.
 */
#pragma once

#include "Runtime/CurrenciesStore/UI/VCStorePackBase.h"

namespace Vorlane::CurrenciesStore {

/// Extra rolls for money.
class VCStoreExtraRollPack : public VCStorePackBase<IAP::UI::VCStoreExtraRollPackConfig> {
    Q_OBJECT

public:
    // The category and ribbon parts are touched only when the configuration turns them on, apart
    // from the two roots, which are switched either way.
    TEMPLATE_REF(Platform::Node, categoryRoot)
    TEMPLATE_REF(Vorlane::UI::VL_ColorComponent, categoryColor)
    TEMPLATE_REF(Vorlane::LocalizedText, categoryText)
    TEMPLATE_REF(Platform::Node, goodDealRibbon)
    TEMPLATE_REF(Vorlane::UI::VL_ColorComponent, goodDealRibbonColor)
    TEMPLATE_REF(Vorlane::LocalizedText, goodDealRibbonText)
    TEMPLATE_REF(Vorlane::UI::VL_ColorComponent, goodDealRibbonTextColor)
    TEMPLATE_REF(Vorlane::LocalizedText, bonusText)
    TEMPLATE_REF(Platform::Label, extraRollCount)

protected:
    void SetupPayout(const IAP::Payout& payout) override;
    // The badges depend on the configuration alone, so the product goes unused.
    void SetupBadges(const Product& product) override;
};

/// Extra rolls for a video.
class VCStoreExtraRollPackFree : public VCStorePackBase<IAP::UI::VCStoreExtraRollPackConfig> {
    Q_OBJECT

protected:
    // Ignores the product and writes no price.
    void SetupPrice(const Product&) override { priceButtonColor->SetColor(config.PriceButtonColor); }
};

} // namespace Vorlane::CurrenciesStore
