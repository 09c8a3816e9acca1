/*
 * Builds the extra-roll page from its configuration. The base is set up first, then the welcome
 * pack is added if it is on offer, then the other packs in the order of their map. Each product
 * has to pass `Pays` before `CreatePack` tests whether it can be bought and sets up its widget.
 */
#include "Runtime/CurrenciesStore/UI/ExtraRolls/VCStoreExtraRollPage.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/CurrenciesStore/UI/VCStorePackBase.h"
#include "Runtime/IAP/IAPController.h"

namespace Vorlane::CurrenciesStore {

TEMPLATE_TYPE(VCStoreExtraRollPage);

using IAP::IAPController;

// The payout is dereferenced unchecked, so callers must have had a true result from `Pays` for
// this product.
template <class Config>
void VCStoreExtraRollPage::CreatePack(Template* look, const Config& pack, const PurchaseAction& purchaseAction)
{
    const auto product = IAPController::GetProduct(pack.ProductId);
    if (IAPController::IsProductAvailableForPurchase(product)) {
        Instantiate<VCStorePackBase<Config>>(look, itemsRoot)
            ->Setup(this, pack, product, *IAPController::GetPayoutForProduct(pack.ProductId), purchaseAction);
    }
}

void VCStoreExtraRollPage::Init(const IAP::UI::VCStoreCurrencyConfig& pageConfig, const PurchaseAction& purchaseAction)
{
    using enum Currencies::VirtualCurrencyType;
    AVCStorePage::Init(pageConfig, purchaseAction);

    // Another kind of configuration gives null here: the page then has no welcome pack, but its
    // other packs are still tried.
    if (const auto* rolls = dynamic_cast<const IAP::UI::VCStoreExtraRollsConfig*>(&pageConfig)) {
        const auto& offer = rolls->WelcomePack;
        // Both currencies are required because the welcome pack reads both amounts without a
        // fallback.
        if (offer && offer->IsAvailable() && Pays(offer->ProductId, {EXTRA_ROLL, GEMS}))
            CreatePack(welcomePackTemplate, *offer, purchaseAction);
    }
    for (const auto& [productId, item] : pageConfig.CurrencyPackConfigs) {
        const auto* pack = dynamic_cast<const IAP::UI::VCStoreExtraRollPackConfig*>(item.get());
        const bool hasPrice = IAPController::HasPrice(IAPController::GetProduct(productId));
        // A product with a price gets the paid look, one without gets the free look. An item of
        // another pack type is skipped.
        if (Pays(productId, {EXTRA_ROLL}) && pack)
            CreatePack(hasPrice ? extraRollPackTemplate : freePackTemplate, *pack, purchaseAction);
    }
}

} // namespace Vorlane::CurrenciesStore

#include "moc_VCStoreExtraRollPage.cpp"
