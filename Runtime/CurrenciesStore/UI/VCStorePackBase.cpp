/*
 * Builds a store tile from its config, product and payout, then follows the purchases that concern
 * it. Build runs the setup steps, which kinds of pack override, in a fixed order, and connects the
 * button and the purchase event only afterwards. A click hands the product id to the purchase
 * action. The result comes back through the controller's event, and the tile removes itself if its
 * product can no longer be bought.
 */
#include "Runtime/CurrenciesStore/UI/VCStorePackBase.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/Tween.h"
#include "Runtime/IAP/IAPController.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Misc/Utilities/VorlaneUtilities.h"

namespace Vorlane::CurrenciesStore {

using IAP::IAPController;

namespace {

constexpr double removalSeconds = 0.3;
constexpr int daysPerWeek = 7;
constexpr int mostDaysShownAsWeeks = 28;
constexpr int daysPerMonth = 30;

QString Counted(int count, const char* singularKey, const char* pluralKey)
{
    return Format("{0} {1}", count, LocalizationController::GetString(count == 1 ? singularKey : pluralKey));
}

} // namespace

QString RemoveAdsDurationText(int days)
{
    if (days >= daysPerMonth)
        return Counted(days / daysPerMonth, "VL_Generic_Month", "VL_Generic_Months");
    // 14 days give 2 weeks. 29 are past the last week count and short of a month, so they fall
    // through and are shown as days.
    if (days >= daysPerWeek && days <= mostDaysShownAsWeeks)
        return Counted(days / daysPerWeek, "VL_Generic_Week", "VL_Generic_Weeks");
    return Counted(days, "VL_Generic_Day", "VL_Generic_Days");
}

void VCStorePack::Build(AVCStorePage* page, const Product& product, const IAP::Payout& payout, PurchaseAction action)
{
    parentPage = page;
    // Set before the steps, because a step may empty it, as an active subscription does.
    purchaseAction = std::move(action);
    SetupBackgrounds();
    SetupTitle();
    SetupThumbnail();
    SetupPayout(payout);
    SetupRemoveAds(payout);
    SetupPrice(product);
    SetupBadges(product);

    button->setObjectName("pack-" + PackConfig().ProductId);
    button->Clicked.Subscribe(this, &VCStorePack::Purchase);
    IAPController::PurchaseCompleted.Subscribe(this, &VCStorePack::OnPurchaseCompleted);
}

void VCStorePack::SetupBackgrounds()
{
    for (UI::VL_ColorComponent* background : backgroundColors)
        background->SetColor(PackConfig().MainColor);
}

void VCStorePack::SetupTitle()
{
    if (titleText)
        titleText->Set(PackConfig().TitleKey);
}

void VCStorePack::SetupThumbnail()
{
    // Without a configured picture, or when the image is not marked for dynamic loading, the
    // template's own stays.
    if (!PackConfig().Thumbnail.IsInvalid() && thumbnail->dynamicLoad)
        thumbnail->Set(PackConfig().Thumbnail);
}

void VCStorePack::SetupRemoveAds(const IAP::Payout& payout)
{
    const int days = payout.TempRemoveAdsDuration;
    if (removeAdsPanel)
        removeAdsPanel->SetActive(payout.PermanentRemoveAds || payout.VIP);
    if (tempRemoveAdsPanel)
        tempRemoveAdsPanel->SetActive(days > 0);
    if (tempRemoveAdsDuration && days > 0)
        tempRemoveAdsDuration->SetText(RemoveAdsDurationText(days));
}

void VCStorePack::SetupPrice(const Product& product)
{
    const bool hasPrice = IAPController::HasPrice(product);
    pricePanel->SetActive(hasPrice);
    if (videoPanel)
        videoPanel->SetActive(!hasPrice);
    // The product is read only in this branch, as it may be empty when there is no price.
    if (hasPrice) {
        priceButtonColor->SetColor(PackConfig().PriceButtonColor);
        // A price from the store is plain text, whatever characters its currency symbol holds.
        priceText->SetMarkup(false);
        priceText->SetText(product->localizedPriceString);
    }
}

void VCStorePack::Purchase()
{
    // The action is empty for an active subscription and for a tile that is being removed.
    if (purchaseAction)
        purchaseAction(PackConfig().ProductId);
}

void VCStorePack::OnPurchaseCompleted(const QString& productId)
{
    // The event reports purchases of other products too, so each tile picks out its own.
    if (productId == PackConfig().ProductId)
        OnProductPurchased();
}

void VCStorePack::OnProductPurchased()
{
    // A product that can be bought again keeps its tile.
    if (!IAPController::IsProductAvailableForPurchase(PackConfig().ProductId))
        Remove();
}

void VCStorePack::Remove()
{
    // Emptied first, so that a click during the 0.3 seconds of shrinking buys nothing.
    purchaseAction = nullptr;
    Tween::Scale(node(), 0, removalSeconds).Ease(Ease::InBack).OnComplete([this] { Destroy(node()); });
}

void VCStorePack::OnDestroyed()
{
    if (parentPage)
        VorlaneUtilities::RefreshContentFitter(parentPage->node());
}

} // namespace Vorlane::CurrenciesStore

#include "moc_VCStorePackBase.cpp"
