/*
 * Binds one variant to its tile: the click handler, the price, the selection mark and the
 * thumbnail. Init stores the names, then shows the loading circle and requests the thumbnail
 * bundle; each answer ends in LoadThumbnail, which loads the bundle once it is on the device. From
 * then on Thumbnail yields an address, and RefreshIcon, called from SetSelected, Refresh and
 * LoadThumbnail, puts the matching picture in the tile.
 */
#include "Runtime/Customization/UI/ACustomizationStoreItem.h"

#include "Runtime/AssetBundles/AssetBundleController.h"
#include "Runtime/Customization/CustomizationController.h"
#include "Runtime/Customization/UI/CustomizationTile.h"
#include "Runtime/Customization/UserCustomization.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Online/OnlineStatusController.h"

namespace Vorlane::Customization::UI {

void ACustomizationStoreItem::Init(const QString& category, const CustomizationProduct& variant,
                                   std::function<void(const QString&)> onOptionSelected)
{
    // The names are set before the calls below, since NameKey, Refresh and the picture address are
    // built from them.
    categoryName = category;
    optionName = variant.Name;
    freeItem = variant.IsFree();

    Button* button = Tile().itemButton;
    button->setObjectName("item-" + category + "-" + optionName);
    button->SetAccessibleName(LocalizationController::GetString(NameKey()));
    button->Clicked.Subscribe(this, std::bind_front(std::move(onOptionSelected), optionName));

    SetSelected(false);
    ShowPrice(variant);
    Refresh();
    Tile().EnableLoadingAnimCircle();

    const std::shared_ptr<RemoteBundle> thumbnail = variant.ThumbnailBundle;
    // The handler holds the shared pointer, so the bundle stays alive as long as the handler does.
    const auto onEnded = [this, thumbnail](DownloadOutcome, const RemoteBundles&) { LoadThumbnail(*thumbnail); };
    RemoteBundleDownloader::RequestDownload(thumbnail, {this, onEnded});
    // A request ends with the connection. This event comes while the status still reads offline.
    OnlineStatusController::RawConnectionRestored.Subscribe(this, [this, thumbnail, onEnded] {
        RemoteBundleDownloader::RequestDownloads({thumbnail}, {this, onEnded}, /*cancelIfOffline=*/false);
    });
}

std::optional<ABAddress> ACustomizationStoreItem::Thumbnail(bool asSelected) const
{
    if (!thumbnailLoaded)
        return std::nullopt;
    return ABAddress(GetAssetBundleName(), GetButtonSpriteAlias(asSelected));
}

void ACustomizationStoreItem::SetSelected(bool value)
{
    selected = value;
    Tile().selectedMark->SetActive(selected);
    RefreshIcon();
}

// Refresh waits for the animation, because it hides the cost area of an owned variant, which
// PlayUnlock is still fading.
Task<> ACustomizationStoreItem::AnimPurchaseSuccess()
{
    co_await Tile().PlayUnlock();
    Refresh();
}

CustomizationTile& ACustomizationStoreItem::Tile() const
{
    return *node()->GetComponent<CustomizationTile>();
}

// Only the first letter of the whole category is raised: "app_BACKGROUNDS" and "RUBY" give
// "VL_GameOption_App_backgrounds_Ruby".
QString ACustomizationStoreItem::NameKey() const
{
    return "VL_GameOption_" + Capitalized(categoryName) + "_" + Capitalized(optionName);
}

// At most one mark shows: video wins over gems, and a free variant without a video cost shows
// neither.
void ACustomizationStoreItem::ShowPrice(const CustomizationProduct& variant) const
{
    Tile().rewardedVideoCost->SetActive(variant.RewardedVideoCost);
    Tile().gemCost->SetActive(!freeItem && !variant.RewardedVideoCost);
    Tile().txtGemCost->SetText(QString::number(variant.GemCost));
}

void ACustomizationStoreItem::LoadThumbnail(const RemoteBundle& thumbnail)
{
    // The queue also answers while the file is still on its way, and when it has failed to come.
    if (thumbnailLoaded || !thumbnail.IsDownloaded())
        return;
    const RemoteBundleDefinition& bundle = thumbnail.Definition();
    AssetBundleController::LoadAssetBundleVariant(bundle.AssetBundleName(), bundle.Theme(), true);
    // The flag follows the load, as Thumbnail hands out addresses into this bundle as soon as it
    // is set.
    thumbnailLoaded = true;
    Tile().DisableLoadingAnimCircle();
    RefreshIcon();
}

void ACustomizationStoreItem::Refresh() const
{
    Tile().costArea->SetActive(!freeItem && !CustomizationController::Data().IsPurchased(categoryName, optionName));
    RefreshIcon();
}

// Does nothing before the thumbnail has loaded, so SetSelected can run early in Init.
void ACustomizationStoreItem::RefreshIcon() const
{
    if (const std::optional<ABAddress> thumbnail = Thumbnail(selected))
        Tile().iconAB->Set(*thumbnail);
}

QString Capitalized(const QString& word)
{
    return word.left(1).toUpper() + word.mid(1).toLower();
}

} // namespace Vorlane::Customization::UI
