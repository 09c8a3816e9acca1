/*
 * Fills the welcome pack and paints it. The two amounts come from the payout and the bonus from
 * the configuration, while the colours are worked out from the few that the template sets. Each
 * gradient is built from shades of a single colour, so changing that colour recolours the whole
 * part.
 */
#include "Runtime/CurrenciesStore/UI/ExtraRolls/VCStoreWelcomePack.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::CurrenciesStore {

TEMPLATE_TYPE(VCStoreWelcomePack);

using enum VL_ColorShade;
using enum VL_ColorVariant;

namespace {

QColor Shade(VL_Color color, VL_ColorVariant variant, VL_ColorShade shade = Lighter)
{
    return VL_ColorSettings(color, variant, shade).GetColor();
}

// Runs from the darker shade at 0 through the lighter one at 0.7 to the full variant at 1. The
// header and the price panel share it.
QGradientStops PanelGradient(VL_Color color)
{
    return {{0, Shade(color, variant_60, Darker)}, {0.7, Shade(color, variant_60)}, {1, Shade(color, variant_100)}};
}

/// Dark at both ends, with a gleam in the middle.
QGradientStops RibbonGradient(VL_Color color)
{
    const QColor end = Shade(color, variant_40, Darker);
    const QColor full = Shade(color, variant_100);
    // The stops mirror each other around 0.5, with flat stretches from 0.2 to 0.4 and from 0.6 to
    // 0.8.
    return {{0, end}, {0.2, full}, {0.4, full}, {0.5, Shade(color, variant_20)}, {0.6, full}, {0.8, full}, {1, end}};
}

} // namespace

void VCStoreWelcomePack::SetupPayout(const IAP::Payout& payout)
{
    // Both `value` calls throw if the amount is absent, so the page asks `Pays` for both
    // currencies first.
    extraRollCount->SetText(QString::number(payout.AmountOf(Currencies::VirtualCurrencyType::EXTRA_ROLL).value()));
    gemsCount->SetText(QString::number(payout.AmountOf(Currencies::VirtualCurrencyType::GEMS).value()));
}

void VCStoreWelcomePack::SetupPrice(const Product& product)
{
    pricePanelGradient->SetGradient(PanelGradient(pricePanelColor));
    // The panel is painted here, and the rest of the price is left to the base.
    VCStorePack::SetupPrice(product);
}

void VCStoreWelcomePack::SetupBadges(const Product& /*product*/)
{
    SetupHeader();
    SetupRibbon();
}

void VCStoreWelcomePack::SetupHeader()
{
    const QColor pale = Shade(headerTextColor, variant_40);
    const QColor full = Shade(headerTextColor, variant_100);
    for (GradientText* text : headerTexts) {
        // Equal colours face each other diagonally: pale at top left and bottom right, full at the
        // other two corners.
        text->SetCorners({.topLeft = pale, .topRight = full, .bottomLeft = full, .bottomRight = pale});
        text->SetOutlineColor(Shade(headerColor, variant_100));
    }
    headerGradient->SetGradient(PanelGradient(headerColor));
    headerBonusText->Set("GM_VCStore_WelcomePack_Bonus", {QString::number(config.Bonus)});
}

void VCStoreWelcomePack::SetupRibbon()
{
    // The text takes the same shade as the dark ends of the ribbon.
    for (UI::VL_ColorComponent* textColor : goodDealRibbonTextColors)
        textColor->Set(goodDealRibbonColor, variant_40, Darker);
    for (Panel* ribbon : goodDealRibbonGradients)
        ribbon->SetGradient(RibbonGradient(goodDealRibbonColor));
}

} // namespace Vorlane::CurrenciesStore

#include "moc_VCStoreWelcomePack.cpp"
