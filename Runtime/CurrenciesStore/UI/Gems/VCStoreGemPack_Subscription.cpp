/*
 * Shows a gem subscription with its renewal period under the price, or only the sign that it is
 * active once the player is subscribed.
 */
#include "Runtime/CurrenciesStore/UI/Gems/VCStoreGemPack_Subscription.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/IAP/IAPController.h"
#include "Runtime/Localization/LocalizationController.h"

namespace Vorlane::CurrenciesStore {

TEMPLATE_TYPE(VCStoreGemPack_Subscription);

void VCStoreGemPack_Subscription::SetupPayout(const IAP::Payout& payout)
{
    gemsCount->SetText(Format("+{0}", payout.AmountOf(Currencies::VirtualCurrencyType::GEMS).value()));
}

void VCStoreGemPack_Subscription::SetupPrice(const Product& product)
{
    VCStorePack::SetupPrice(product);
    if (!product)
        return;
    const QString period =
        LocalizationController::GetString(Format("VL_VCStore_SubscriptionPeriod_{0}", config.SubscriptionPeriod));
    // The base step has just switched markup off, and without it the tags would show as text.
    priceText->SetMarkup(true);
    priceText->SetText(Format("{0}<br><size=60%>{1}</size>", product->localizedPriceString, period));
}

void VCStoreGemPack_Subscription::SetupBadges(const Product& product)
{
    const bool subscribed = IAP::IAPController::IsSubscribedTo(product);
    activePanel->SetActive(subscribed);
    if (subscribed) {
        // This works because the badges are set up after the price, which has shown this panel.
        // With the action emptied as well, a click on the tile does nothing.
        pricePanel->SetActive(false);
        purchaseAction = nullptr;
    }
}

} // namespace Vorlane::CurrenciesStore

#include "moc_VCStoreGemPack_Subscription.cpp"
