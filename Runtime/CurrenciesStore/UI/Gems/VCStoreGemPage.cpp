/*
 * Turns the configured packs into tiles, choosing for each one a template and an area by its kind
 * and by whether it can be bought. Init makes the tiles that the page opens with. After a
 * purchase, a subscription that has become active gets a new tile with no purchase action.
 */
#include "Runtime/CurrenciesStore/UI/Gems/VCStoreGemPage.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/CurrenciesStore/UI/VCStorePackBase.h"
#include "Runtime/IAP/IAPController.h"

namespace Vorlane::CurrenciesStore {

TEMPLATE_TYPE(VCStoreGemPage);

using IAP::IAPController;
using IAP::UI::SubscriptionPeriod;
using IAP::UI::VCStoreGemPackConfig;

void VCStoreGemPage::Init(const IAP::UI::VCStoreCurrencyConfig& pageConfig, const PurchaseAction& purchaseAction)
{
    AVCStorePage::Init(pageConfig, purchaseAction);
    // Hidden before the loop, because creating a tile switches its area on again.
    activeSubsRoot->SetActive(false);
    for (const auto& [productId, pack] : pageConfig.CurrencyPackConfigs)
        CreatePack(*pack, purchaseAction);
    for (Node* area : {gemPackSmallRoot.data(), gemPackBigRoot.data()})
        area->SetActive(!area->ChildNodes().empty());
}

void VCStoreGemPage::OnLocalProductPurchased(const IAP::UI::VCStorePackConfig& item)
{
    if (item.SubscriptionPeriod != SubscriptionPeriod::None && IAPController::IsSubscribedTo(item.ProductId))
        CreatePack(item, nullptr);
}

void VCStoreGemPage::CreatePack(const IAP::UI::VCStorePackConfig& item, const PurchaseAction& purchaseAction)
{
    const auto* pack = dynamic_cast<const VCStoreGemPackConfig*>(&item);
    // Packs that do not pay gems, or whose config is of another type, are passed over without an
    // error.
    if (!Pays(item.ProductId, {Currencies::VirtualCurrencyType::GEMS}) || !pack)
        return;
    const auto product = IAPController::GetProduct(pack->ProductId);
    const auto create = [&](Template* look, Node* area) {
        area->SetActive(true);
        Instantiate<VCStorePackBase<VCStoreGemPackConfig>>(look, area)
            ->Setup(this, *pack, product, *IAPController::GetPayoutForProduct(pack->ProductId), purchaseAction);
    };

    const bool available = IAPController::IsProductAvailableForPurchase(product);
    // A subscription gets a tile either way, among the active ones when it cannot be bought. Any
    // other pack that cannot be bought gets none.
    if (pack->SubscriptionPeriod != SubscriptionPeriod::None)
        create(gemSubscriptionItem, available ? gemPackBigRoot : activeSubsRoot);
    else if (available && pack->Highlight)
        create(gemPackItem_Big, gemPackBigRoot);
    else if (available)
        create(gemPackItem_Small, gemPackSmallRoot);
}

} // namespace Vorlane::CurrenciesStore

#include "moc_VCStoreGemPage.cpp"
