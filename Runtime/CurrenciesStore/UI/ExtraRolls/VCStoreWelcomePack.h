/*
 * Declares the welcome pack's widgets and the colours from which its shades are derived. The
 * overridden setup steps fill in the payout, the price and the badges, and the badge step is split
 * into header and ribbon.
 */
#pragma once

#include "Platform/Widgets/GradientText.h"
#include "Platform/Widgets/Panel.h"
#include "Runtime/CurrenciesStore/UI/VCStoreLimitedOfferPackBase.h"
#include "Runtime/UI/Components/Colored/VL_ColorTextMesh.h"

namespace Vorlane::CurrenciesStore {

/// The limited offer of extra rolls and gems together.
class VCStoreWelcomePack : public VCStoreLimitedOfferPackBase<IAP::UI::VCStoreYatzyWelcomePackConfig> {
    Q_OBJECT
    Q_PROPERTY(Platform::Label* offerTimer MEMBER offerTimer)

public:
    // These four are the template's to change, and the values here are defaults. Unlike the
    // extra-roll pack, this one takes no colours from the configuration.
    TEMPLATE_ENUM(VL_Color, headerColor, primary)
    TEMPLATE_ENUM(VL_Color, headerTextColor, ktrWhite)
    TEMPLATE_ENUM(VL_Color, goodDealRibbonColor, tertiary)
    TEMPLATE_ENUM(VL_Color, pricePanelColor, primary)
    TEMPLATE_REF(Platform::Panel, headerGradient)
    TEMPLATE_REFS(Platform::Panel, goodDealRibbonGradients)
    TEMPLATE_REF(Platform::Panel, pricePanelGradient)
    TEMPLATE_REFS(Platform::GradientText, headerTexts)
    TEMPLATE_REF(Vorlane::LocalizedText, headerBonusText)
    TEMPLATE_REFS(Vorlane::UI::VL_ColorTextMesh, goodDealRibbonTextColors)
    TEMPLATE_REF(Platform::Label, extraRollCount)
    TEMPLATE_REF(Platform::Label, gemsCount)

protected:
    void SetupPayout(const IAP::Payout& payout) override;
    // Adds the panel's gradient to what the base does, so the base has to be called too.
    void SetupPrice(const Product& product) override;
    // Runs `SetupHeader` and then `SetupRibbon`; neither needs the product.
    void SetupBadges(const Product& product) override;

private:
    void SetupHeader();
    void SetupRibbon();
};

} // namespace Vorlane::CurrenciesStore
