/*
 * Shows the gems that a pack pays out, and a badge that marks it as free or discounted.
 */
#include "Runtime/CurrenciesStore/UI/Gems/VCStoreGemPack_Default.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/IAP/IAPController.h"

namespace Vorlane::CurrenciesStore {

TEMPLATE_TYPE(VCStoreGemPack_Default);

void VCStoreGemPack_Default::SetupPayout(const IAP::Payout& payout)
{
    // The payout has to hold gems, as value() throws on an empty amount.
    gemsCount->SetText(Format("+{0}", payout.AmountOf(Currencies::VirtualCurrencyType::GEMS).value()));
}

void VCStoreGemPack_Default::SetupBadges(const Product& product)
{
    if (!discountPanel)
        return;
    const bool isFree = !IAP::IAPController::HasPrice(product);
    // A pack without a price shows the badge even at a discount of 0, and its text is then the
    // free one.
    discountPanel->SetActive(isFree || config.Discount > 0);
    discountPanelColor->SetColor(config.DiscountPanelColor);
    discountText->Set(isFree ? "VL_VCStore_Free" : "VL_VCStore_GemPack_Discount", {QString::number(config.Discount)});
}

} // namespace Vorlane::CurrenciesStore

#include "moc_VCStoreGemPack_Default.cpp"
