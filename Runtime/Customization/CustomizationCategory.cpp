/*
 * Builds the products of one category from its config, and loads and saves which of them the
 * player uses. The choice is kept in the preferences under the category's name. Loading checks it
 * against both the product list and the bundles on the device, so the answer can differ from what
 * was saved. Every lookup by name goes through one search that ignores case.
 */
#include "Runtime/Customization/CustomizationCategory.h"

#include "Platform/Device/Preferences.h"
#include "Runtime/AssetBundles/BundleNaming.h"
#include "Runtime/AssetBundles/RemoteBundle.h"
#include "Runtime/Customization/CustomStoreRemoteConfig.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/VorlaneAdapter.h"

#include <algorithm>

namespace Vorlane::Customization {
namespace {

constexpr auto logTag = "Vorlane.Customization.CustomizationCategory";

CustomizationProduct MakeProduct(const QString& category, const CustomStoreProductRemoteConfig& config)
{
    const QString& variant = config.VariantName;
    // The thumbnail is a bundle of its own, not a variant of the product's bundle: category
    // "avatars" with variant "blue" gives "avatars_thumbnail_blue" in the default variant.
    return {
        .Name = variant,
        .IsRemote = config.Remote,
        .ProductBundle = std::make_shared<RemoteBundle>(category, variant),
        .ThumbnailBundle =
            std::make_shared<RemoteBundle>(category + "_thumbnail_" + variant, BundleNaming::defaultVariant),
        .GemCost = config.GemCost,
        .RewardedVideoCost = config.RewardedVideoCost,
    };
}

bool IsPresent(const CustomizationProduct& product)
{
    return product.ProductBundle->IsDownloaded();
}

} // namespace

bool CustomizationProduct::IsFree() const
{
    // A video price always counts. A product at 50 gems without one is free while gems are
    // disabled.
    return !RewardedVideoCost && (GemCost <= 0 || !VorlaneAdapter::GemEnabled());
}

CustomizationCategory::CustomizationCategory(const CustomStoreCategoryRemoteConfig& config)
    : Name(config.BundleName), DefaultVariantName(config.DefaultVariantName)
{
    for (const CustomStoreProductRemoteConfig& variant : config.Variants) {
        // The try sits inside the loop, so one refused variant does not end the list. `GetProduct`
        // sees only the products added so far, so of "Blue" and "blue" the first is kept.
        try {
            if (variant.VariantName.isEmpty() || GetProduct(variant.VariantName))
                throw std::invalid_argument("Refused the empty or repeated variant " +
                                            variant.VariantName.toStdString());
            Products.push_back(MakeProduct(Name, variant));
        } catch (const std::invalid_argument& refusal) {
            Debug::LogException(refusal, Name);
        }
    }
}

// Nothing is written back here: a stored choice whose bundle is missing is passed over for now and
// returned again once the bundle is present. The last fallback may name a variant that is neither
// downloaded nor in the list, so callers must not take the result as proof of either.
QString CustomizationCategory::LoadValue() const
{
    const CustomizationProduct* defaultProduct = GetProduct(DefaultVariantName);
    // A stored name that the catalogue no longer has gives null and is skipped like one that is
    // not downloaded.
    for (const auto* product : {GetProduct(Preferences::GetString(Name, DefaultVariantName)), defaultProduct}) {
        if (product && IsPresent(*product))
            return product->Name;
    }

    Debug::LogErrorFormat("[{0}] {1} found product {2} is not downloaded. Fallbacking on any product downloaded",
                          logTag, Name, defaultProduct ? defaultProduct->Name : QString());
    if (const auto present = std::ranges::find_if(Products, IsPresent); present != Products.end())
        return present->Name;

    Debug::LogErrorFormat("[{0}] {1} does not contains any downloaded products. Fallback on default variant name {2}",
                          logTag, Name, DefaultVariantName);
    return DefaultVariantName;
}

void CustomizationCategory::SaveValue(const QString& value) const
{
    if (const CustomizationProduct* product = GetProduct(value)) {
        // The catalogue's spelling is stored, not the caller's, so a lower-case `value` is fine.
        Preferences::SetString(Name, product->Name);
        return;
    }
    const QString message = Format("Trying to save setting {0}, {1} not found in supplied options.", Name, value);
    Debug::LogException(std::invalid_argument(message.toStdString()));
}

const CustomizationProduct* CustomizationCategory::GetProduct(const QString& productName) const
{
    const auto product = std::ranges::find_if(Products, [&](const CustomizationProduct& each) {
        return each.Name.compare(productName, Qt::CaseInsensitive) == 0;
    });
    // The pointer leads into `Products` and holds only while that vector is unchanged.
    return product == Products.end() ? nullptr : &*product;
}

std::vector<std::shared_ptr<RemoteBundle>> CustomizationCategory::Thumbnails() const
{
    RemoteBundles thumbnails;
    std::ranges::transform(Products, std::back_inserter(thumbnails), &CustomizationProduct::ThumbnailBundle);
    return thumbnails;
}

} // namespace Vorlane::Customization
