/*
 * Applies, refreshes and preloads what the player has chosen for look and sound. Setup reads the
 * catalogue from the remote config, and the other steps look their products up in it. A selection
 * is fetched as a whole: only when every bundle is on the device are the choices saved and their
 * bundles reloaded, and otherwise an error prompt is shown. Switching the music on leads into the
 * same path through a refresh.
 */
#include "Runtime/Customization/CustomizationController.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/AssetBundles/AssetBundleController.h"
#include "Runtime/AssetBundles/BundleNaming.h"
#include "Runtime/Customization/CustomStoreRemoteConfig.h"
#include "Runtime/Customization/UserCustomization.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Online/OnlineStatusController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/VL_ConfirmationPopup.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/VorlaneAdapter.h"

#include <algorithm>

#include <QDir>

namespace Vorlane::Customization {
namespace {

constexpr auto musicOption = "Music";

// Case is ignored because a refresh passes variant names on in lower case.
bool IsOff(const QString& variant)
{
    return variant.compare(musicOffVariant, Qt::CaseInsensitive) == 0;
}

// Throws when either the category or the variant is unknown, so code that runs after it can rely
// on both being there.
const CustomizationProduct& ProductOf(const CustomizationController::Choice& choice)
{
    const CustomizationCategory* category = CustomizationController::GetCategory(choice.category);
    const CustomizationProduct* product = category ? category->GetProduct(choice.variant) : nullptr;
    if (!product)
        throw std::invalid_argument(
            Format("The catalogue has no {0}.{1}", choice.category, choice.variant).toStdString());
    return *product;
}

// The member pointer picks which bundle of each product is collected, so products and thumbnails
// share one loop.
RemoteBundles BundlesOfAllProducts(std::shared_ptr<RemoteBundle> CustomizationProduct::* bundle)
{
    RemoteBundles bundles;
    for (const auto& category : CustomizationController::Config().Categories)
        std::ranges::transform(category->Products, std::back_inserter(bundles), bundle);
    return bundles;
}

/// Whether every one of the bundles has ended up on the device.
Task<bool> Fetch(RemoteBundles bundles, bool priorityDownload)
{
    // True for an empty list, so a fetch of nothing succeeds.
    const auto allPresent = [&] { return std::ranges::all_of(bundles, &RemoteBundle::IsDownloaded); };
    const QObject request;
    bool failed = false;
    const auto onEnded = [&](DownloadOutcome outcome, const RemoteBundles& pack) {
        const auto isMissed = [&](const auto& each) {
            // Only a bundle that was asked for, belongs to the pack that ended and is still
            // missing counts as a failure. Trouble with other bundles in the queue does not end
            // this wait.
            return !each->IsDownloaded() && std::ranges::count(pack, each) > 0;
        };
        failed = failed || (outcome != DownloadOutcome::Completed && std::ranges::any_of(bundles, isMissed));
    };
    const bool accepted =
        CustomizationController::RequestBundleDownloads(bundles, {&request, onEnded}, false, priorityDownload);
    // A pack that has not started says nothing when the connection goes.
    if (accepted && !allPresent())
        co_await WaitUntil([&] { return failed || allPresent() || !OnlineStatusController::Connected(); });
    // The device is asked once more, so the answer rests on what is present and not on which event
    // ended the wait.
    co_return allPresent();
}

/// What the music comes back with when it is switched on: the default, else any that is on the device, else "Off".
QString AudibleVariant(const CustomizationCategory& music)
{
    // A default other than "Off" is returned even if it is not downloaded; only the search below
    // looks at the device.
    if (!IsOff(music.DefaultVariantName))
        return music.DefaultVariantName;
    const auto audible = std::ranges::find_if(music.Products, [](const CustomizationProduct& product) {
        return !IsOff(product.Name) && product.ProductBundle->IsDownloaded();
    });
    return audible == music.Products.end() ? musicOffVariant : audible->Name;
}

void DeleteDownloads()
{
    const Folder downloads = Device::Data().Subfolder(CustomizationController::CustomizationDownloadFolder());
    for (const QString& file : downloads.Files())
        downloads.Remove(file);
    // The folders go too, so that a refresh leaves the same tree as a first start.
    const QDir root(downloads.Path());
    // Hidden folders are included. One that cannot be removed is logged and the rest are still
    // tried.
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!QDir(root.filePath(folder)).removeRecursively())
            Debug::LogWarning("The folder " + folder + " of the downloads cannot be removed");
    }
}

void ShowDownloadError()
{
    using enum VL_Localization_Key;
    UI::ModalManager::RequestConfirmationPrompt(VL_Generic_Error_Title, VL_GameOptions_Error_Message_Customization,
                                                ConfirmationOption::OK, ToString(ScreenType::ERROR))
        .Show();
}

} // namespace

UserCustomization& CustomizationController::Data()
{
    return UserData::customization();
}

RemoteBundles CustomizationController::AllBundles()
{
    return BundlesOfAllProducts(&CustomizationProduct::ProductBundle);
}

RemoteBundles CustomizationController::AllThumbnails()
{
    return BundlesOfAllProducts(&CustomizationProduct::ThumbnailBundle);
}

QString CustomizationController::CustomizationDownloadFolder()
{
    return BundleNaming::customizationFolder;
}

bool CustomizationController::RequestProductDownload(const CustomizationProduct& product,
                                                     const DownloadListener& listener)
{
    return RequestBundleDownload(product.ProductBundle, listener, false);
}

bool CustomizationController::RequestBundleDownload(std::shared_ptr<RemoteBundle> bundle,
                                                    const DownloadListener& listener, bool clearQueue)
{
    return RequestBundleDownloads({std::move(bundle)}, listener, clearQueue, false);
}

bool CustomizationController::RequestBundleDownloads(RemoteBundles bundles, const DownloadListener& listener,
                                                     bool clearQueue, bool priorityDownload)
{
    // Cancelling comes before the new request, which would otherwise be among the pending
    // downloads that are cancelled.
    if (clearQueue)
        RemoteBundleDownloader::CancelPendingDownloads();
    return priorityDownload ? RemoteBundleDownloader::RequestDownloadsImmediate(std::move(bundles), listener, true)
                            : RemoteBundleDownloader::RequestDownloads(std::move(bundles), listener, true);
}

// An unknown choice throws before any download is requested. If even one bundle is missing after
// the fetch, none of the choices is saved.
Task<> CustomizationController::ApplyCustomizationSelection(Selection changedOptions)
{
    RemoteBundles bundles;
    for (const Choice& choice : changedOptions)
        bundles.push_back(ProductOf(choice).ProductBundle);
    if (co_await Fetch(bundles, true))
        co_await OnCustomizationChangesDownloadCompleted(changedOptions);
    else
        ShowDownloadError();
}

Task<> CustomizationController::RefreshCurrentCustomization()
{
    Selection selection;
    // The selection must be read before the downloads are deleted: `LoadValue` passes over bundles
    // that are not on the device, so afterwards it could give the default in place of the player's
    // choice.
    for (const auto& category : Config().Categories) {
        // `LoadValue` can fall back to a default that the catalogue lacks; such a category is left
        // out, since it would make the apply step throw.
        if (const CustomizationProduct* product = category->GetProduct(category->LoadValue()))
            selection.push_back({category->Name, product->Name.toLower()});
    }
    // Offline, nothing could come back in place of what was deleted.
    if (OnlineStatusController::Connected())
        DeleteDownloads();
    co_await ApplyCustomizationSelection(selection);
}

Task<> CustomizationController::PreloadDefaults()
{
    QStringList defaultNames;
    for (const auto& category : Config().Categories)
        defaultNames.append(category->DefaultVariantName);
    RemoteBundles bundles;
    for (const auto& category : Config().Categories) {
        for (const CustomizationProduct& product : category->Products) {
            if (defaultNames.contains(product.Name))
                bundles.push_back(product.ProductBundle);
        }
    }
    // The result is dropped, so a failed preload shows no prompt, and the request is made without
    // priority.
    co_await Fetch(bundles, false);
}

Task<> CustomizationController::PreloadThumbnails(std::function<void()> onPreloadComplete)
{
    const RemoteBundles thumbnails = AllThumbnails();
    co_await Fetch(thumbnails, false);
    for (const auto& thumbnail : thumbnails) {
        const RemoteBundleDefinition& bundle = thumbnail->Definition();
        // The fetch may have succeeded only in part, so each thumbnail is checked before its
        // reload.
        if (thumbnail->IsDownloaded())
            co_await AssetBundleController::ReloadAssetBundleVariantAsync(bundle.AssetBundleName(), bundle.Theme(),
                                                                          true);
    }
    // Called whether or not all thumbnails arrived; an empty function is allowed.
    if (onPreloadComplete)
        onPreloadComplete();
}

Task<> CustomizationController::SetupInternal()
{
    // The catalogue has to be in place before the loop below and before any lookup by category.
    config = CustomizationConfig(RemoteConfigController::GetRCValueForObject<CustomStoreRemoteConfig>(
        RCVorlaneInternal::RCVL_CUSTOM_STORE_CONFIG));

    // What is in use counts as owned, even if it has been given a price since.
    for (const auto& category : config.Categories) {
        // `LoadValue` gives the variant really in use, so it is a fallback, and not the stored
        // choice, that is registered when the chosen bundle is missing. Free products need no
        // purchase and are skipped.
        const CustomizationProduct* product = category->GetProduct(category->LoadValue());
        if (product && !product->IsFree() && !Data().IsPurchased(category->Name, product->Name))
            Data().RegisterPurchase(category->Name, product->Name);
    }
    co_return;
}

Task<> CustomizationController::InitializeInternal()
{
    VorlaneAdapter::OnGameOptionModifiedEvent.Subscribe(this, &CustomizationController::OnGameOptionModifiedEvent);
    co_return;
}

// Expects every bundle to be present and every choice to have passed `ProductOf`, which is why the
// category is dereferenced unchecked.
Task<> CustomizationController::OnCustomizationChangesDownloadCompleted(Selection changedOptions)
{
    for (const Choice& choice : changedOptions) {
        const CustomizationCategory& category = *GetCategory(choice.category);
        // Saving comes first, so that `LoadValue` below returns the new choice for the reload. The
        // choices are handled one at a time, each waiting for the reload before it.
        category.SaveValue(choice.variant);
        VorlaneAdapter::OnGameOptionModified(category.Name);
        co_await AssetBundleController::ReloadAssetBundleVariantAsync(category.Name, category.LoadValue(), true);
        AnalyticsController::OnCustomizationChanged(category.Name, choice.variant, 0);
    }
}

// Acts only when the music option has just been switched on while the variant in use is "Off". A
// missing option value counts as switched off.
void CustomizationController::OnGameOptionModifiedEvent(const QString& optionName)
{
    if (optionName.compare(musicOption, Qt::CaseInsensitive) != 0 ||
        !VorlaneAdapter::TryGetOptionValue<bool>(musicOption).value_or(false))
        return;
    const CustomizationCategory* music = GetCategory(ToString(VL_Option::sndbackground));
    if (!music || !IsOff(music->LoadValue()))
        return;
    // When nothing audible is found, the stored choice stays as it is, but the refresh still runs
    // and may delete and fetch the downloads again.
    if (const QString variant = AudibleVariant(*music); !IsOff(variant))
        music->SaveValue(variant);
    // This handler is no coroutine, so the refresh is started here and not awaited.
    RefreshCurrentCustomization().Forget();
}

} // namespace Vorlane::Customization
