/*
 * Ties a page's visibility to its toggle, hands completed purchases to the page whose packs
 * contain the product, and lets derived pages test a product before they show it.
 */
#include "Runtime/CurrenciesStore/UI/AVCStorePage.h"

#include "Runtime/IAP/IAPController.h"

namespace Vorlane::CurrenciesStore {

void AVCStorePage::Init(const IAP::UI::VCStoreCurrencyConfig& pageConfig, const PurchaseAction& /*purchaseAction*/)
{
    // Set before the subscriptions below, since `OnPurchaseCompleted` reads it.
    config = &pageConfig;
    // The page starts hidden and appears when the toggle next reports that it is on.
    canvasGroup->SetActive(false);
    toggle->ValueChanged.Subscribe(this, [this](bool on) { canvasGroup->SetActive(on); });
    IAP::IAPController::PurchaseCompleted.Subscribe(this, &AVCStorePage::OnPurchaseCompleted);
}

void AVCStorePage::OnPurchaseCompleted(const QString& productId)
{
    for (const auto& [id, pack] : config->CurrencyPackConfigs) {
        if (id == productId)
            OnLocalProductPurchased(*pack);
    }
}

bool AVCStorePage::Pays(const QString& productId, std::initializer_list<Currencies::VirtualCurrencyType> currencies)
{
    if (IAP::IAPController::HasRefusedPrice(IAP::IAPController::GetProduct(productId))) {
        Debug::LogError("The store leaves out '" + productId + "', which the store gives a price below zero");
        return false;
    }
    // A product without a payout fails as well. Derived pages rely on a true result when they read
    // the payout and its amounts.
    const IAP::Payout* payout = IAP::IAPController::GetPayoutForProduct(productId);
    if (payout && std::ranges::all_of(currencies, [&](auto each) { return payout->AmountOf(each).has_value(); }))
        return true;
    Debug::LogWarning("The store leaves out '" + productId + "', which does not pay what its pack shows");
    return false;
}

} // namespace Vorlane::CurrenciesStore

#include "moc_AVCStorePage.cpp"
