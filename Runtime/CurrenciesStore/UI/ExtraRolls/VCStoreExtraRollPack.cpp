/*
 * Fills an extra-roll pack with its roll count from the payout and its badges from the
 * configuration.
 */
#include "Runtime/CurrenciesStore/UI/ExtraRolls/VCStoreExtraRollPack.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::CurrenciesStore {

TEMPLATE_TYPE(VCStoreExtraRollPack);
TEMPLATE_TYPE(VCStoreExtraRollPackFree);

void VCStoreExtraRollPack::SetupPayout(const IAP::Payout& payout)
{
    // `value` throws if the payout has no extra rolls; the page rules that out with `Pays` before
    // it creates the pack.
    extraRollCount->SetText(QString::number(payout.AmountOf(Currencies::VirtualCurrencyType::EXTRA_ROLL).value()));
}

void VCStoreExtraRollPack::SetupBadges(const Product& /*product*/)
{
    // The colour and text are set only for a category that is shown. The ribbon below works the
    // same way.
    categoryRoot->SetActive(config.Category);
    if (config.Category) {
        categoryColor->SetColor(config.CategoryColor);
        categoryText->Set(config.CategoryKey);
    }
    goodDealRibbon->SetActive(config.GoodDealRibbon);
    if (config.GoodDealRibbon) {
        goodDealRibbonColor->SetColor(config.GoodDealRibbonColor);
        goodDealRibbonText->Set(config.GoodDealRibbonKey);
        goodDealRibbonTextColor->SetColor(config.GoodDealRibbonTextColor);
    }
    // A bonus of 0 hides the text, though it is still filled in.
    bonusText->SetActive(config.Bonus > 0);
    bonusText->Set("GM_VCStore_ExtraRollPack_Bonus", {QString::number(config.Bonus)});
}

} // namespace Vorlane::CurrenciesStore

#include "moc_VCStoreExtraRollPack.cpp"
