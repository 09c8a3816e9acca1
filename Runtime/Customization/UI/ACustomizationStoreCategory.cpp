/*
 * Turns one category into a row of selectable items and carries a click on an item to a marked,
 * downloading choice. A click enters OnOptionSelected: an unlocked variant goes straight to
 * SelectOption, a locked one first passes ConfirmPurchase, Purchase and OnItemPurchased.
 * SelectOption writes the name into the marked item's optionValue, which OptionValueChanged
 * compares with the value in use. Init must run first, because the label, the items and the
 * comparison all read the category it stores.
 */
#include "Runtime/Customization/UI/ACustomizationStoreCategory.h"

#include "Runtime/Ads/AdController.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Customization/CustomizationController.h"
#include "Runtime/Customization/UI/CustomizationRow.h"
#include "Runtime/Customization/UserCustomization.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Online/OnlineStatusController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/VL_ConfirmationPopup.h"

namespace Vorlane::Customization::UI {
namespace {

using Vorlane::UI::ModalManager;

bool IsUnlocked(const QString& category, const CustomizationProduct& product)
{
    return product.IsFree() || CustomizationController::Data().IsPurchased(category, product.Name);
}

// A false result has already been reported to the player here, so callers add no prompt of their
// own.
Task<bool> WatchVideo(QString category, QString variant)
{
    const bool watched =
        co_await Ads::AdController::RequestRewardedVideo(category, variant, Ads::RewardedPlacement::N_RW4);
    if (!watched)
        ModalManager::RequestErrorPrompt(
            LocalizationController::GetString("VL_CustomizationStore_PurchaseFailure_Msg"));
    co_return watched;
}

/// Belongs to the app: what has been paid for is recorded even if the store has closed meanwhile.
Task<bool> Purchase(QString category, CustomizationProduct product)
{
    // A product with a video cost is paid by video even if GemCost is also set, so no gems are
    // spent. Both parameters are copies, which keeps them valid after the await when the row is
    // gone.
    const Task<bool> payment = product.RewardedVideoCost
                                   ? WatchVideo(category, product.Name)
                                   : Currencies::VirtualCurrenciesController::RequestToSpendGems(
                                         "Customization_" + category, product.Name, product.GemCost, true);
    const bool paid = co_await payment;
    // Ownership is checked again after the wait, so that a variant unlocked in the meantime is not
    // registered twice.
    if (paid && !IsUnlocked(category, product))
        CustomizationController::Data().RegisterPurchase(category, product.Name);
    co_return paid;
}

} // namespace

// The pointers refer into category.Products and hold only as long as it does. With five variants
// of which two are downloaded, the result has five entries online and two offline.
std::vector<const CustomizationProduct*>
ACustomizationStoreCategory<>::GetAvailableVariants(const CustomizationCategory& category)
{
    std::vector<const CustomizationProduct*> variants;
    for (const CustomizationProduct& product : category.Products) {
        if (OnlineStatusController::Connected() || product.ProductBundle->IsDownloaded())
            variants.push_back(&product);
    }
    return variants;
}

// The category comes first because the label and the items read it, and the items come before the
// mark because SetCurrentItem looks them up. This mark leaves optionValue empty, so it does not
// count as a pick.
void ACustomizationStoreCategory<>::Init(const CustomizationCategory& shown)
{
    category = &shown;
    Row().label->Set(GetLabel());
    CreateItems();
    SetCurrentItem(ActiveValue());
}

// With Ruby in use, an untouched row gives an empty pick and false, selecting Jade gives true, and
// going back to Ruby gives false again.
bool ACustomizationStoreCategory<>::OptionValueChanged() const
{
    const QString picked = GetCurrentItemOptionValue();
    return !picked.isEmpty() && picked != ActiveValue();
}

void ACustomizationStoreCategory<>::MoveCurrentItemFirst() const
{
    if (currentItem)
        currentItem->node()->SetSiblingIndex(0);
}

void ACustomizationStoreCategory<>::OnStart()
{
    if (currentItem)
        Row().scrollView->ScrollTo(currentItem->node());
}

// The component must already be on the node, as the result is dereferenced at once.
CustomizationRow& ACustomizationStoreCategory<>::Row() const
{
    return *node()->GetComponent<CustomizationRow>();
}

// The name is capitalized word by word: "app_BACKGROUNDS" gives
// "VL_GameOption_App_Backgrounds_Title".
LocalizationKeyGroup ACustomizationStoreCategory<>::GetLabel() const
{
    QStringList words = category->Name.split('_');
    std::ranges::transform(words, words.begin(), Capitalized);
    return QString("VL_GameOption_" + words.join('_') + "_Title");
}

void ACustomizationStoreCategory<>::CreateItems()
{
    for (const CustomizationProduct* variant : GetAvailableVariants(*category))
        CreateItem(*variant);
}

void ACustomizationStoreCategory<>::CreateItem(const CustomizationProduct& variant)
{
    ACustomizationStoreItem* item = AddItemTo(*Instantiate(Row().itemTemplate, Row().contentParent));
    items[variant.Name] = item;
    item->Init(category->Name, variant, [this](const QString& optionValue) { OnOptionSelected(optionValue).Forget(); });
}

void ACustomizationStoreCategory<>::SetCurrentItem(const QString& optionValue)
{
    if (currentItem)
        currentItem->SetSelected(false);
    const auto item = items.find(optionValue);
    currentItem = item == items.end() ? nullptr : item->second;
    if (currentItem)
        currentItem->SetSelected(true);
}

// The name is taken by value because the click's reference may not last past the first co_await.
Task<> ACustomizationStoreCategory<>::OnOptionSelected(QString optionValue)
{
    const CustomizationProduct& product = *category->GetProduct(optionValue);
    if (IsUnlocked(category->Name, product))
        SelectOption(product);
    else if (co_await ConfirmPurchase(&product) && co_await Purchase(category->Name, product))
        OnItemPurchased(product);
}

void ACustomizationStoreCategory<>::OnItemPurchaseAttempted(bool success, const QString& optionValue)
{
    const CustomizationProduct* product = category->GetProduct(optionValue);
    if (!success || !product)
        return;
    if (!IsUnlocked(category->Name, *product))
        CustomizationController::Data().RegisterPurchase(category->Name, product->Name);
    OnItemPurchased(*product);
}

void ACustomizationStoreCategory<>::OnItemPurchased(const CustomizationProduct& product)
{
    // A variant that the row does not show (offline, not on the device) is owned all the same.
    if (const auto item = items.find(product.Name); item != items.end() && item->second)
        item->second->AnimPurchaseSuccess().Forget();
    SelectOption(product);
}

Task<bool> ACustomizationStoreCategory<>::ConfirmPurchase(const CustomizationProduct* product)
{
    using enum ConfirmationOption;
    const LocalizationKeyGroup title("VL_CustomizationStore_PurchaseConfirmation_Title",
                                     {LocalizationController::GetString(GetLabel())});
    const LocalizationKeyGroup question = product->RewardedVideoCost
                                              ? LocalizationKeyGroup("VL_CustomizationStore_PurchaseConfirmation_RV")
                                              : LocalizationKeyGroup("VL_CustomizationStore_PurchaseConfirmation_Gems",
                                                                     {QString::number(product->GemCost)});
    // Only variants with an item may reach this, since at() throws for a missing name.
    const Task<ConfirmationOption> answer =
        ModalManager::RequestConfirmationPrompt(title, question, OK | Cancel, "CUSTOMSTORE_PURCHASE_ITEM_CONF")
            .SetHighlightedOption(OK)
            .SetHighlightWithPlainButton()
            .SetTitle("")
            .SetButtonShadow(false)
            .SetImage(items.at(product->Name)->Thumbnail(false))
            .ShowAsync();
    co_return co_await answer == OK;
}

void ACustomizationStoreCategory<>::SelectOption(const CustomizationProduct& product)
{
    SetCurrentItem(product.Name);
    if (currentItem)
        currentItem->optionValue = product.Name;
    // The answer is dropped: if nothing can be fetched now, ApplyCustomizationSelection still
    // downloads what the choice needs.
    CustomizationController::RequestProductDownload(product);
}

} // namespace Vorlane::Customization::UI
