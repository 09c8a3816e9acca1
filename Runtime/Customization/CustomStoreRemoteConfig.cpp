/*
 * Answers questions about the custom store's config: the names in a category, the categories that
 * are present, and the bundles marked as remote. The results are copies, so they do not depend on
 * the config afterwards.
 */
#include "Runtime/Customization/CustomStoreRemoteConfig.h"

namespace Vorlane::Customization {

QStringList CustomStoreCategoryRemoteConfig::VariantNames() const
{
    QStringList names;
    for (const auto& variant : Variants)
        names.append(variant.VariantName);
    return names;
}

std::vector<CustomStoreCategoryRemoteConfig> CustomStoreRemoteConfig::Categories() const
{
    std::vector<CustomStoreCategoryRemoteConfig> present;
    for (const auto& category : {Backgrounds, CustomPieces, SndBackgrounds, Avatars, AdditionalCustomPieces}) {
        if (category)
            present.push_back(*category);
    }
    return present;
}

std::vector<std::pair<QString, QString>>
CustomStoreRemoteConfig::AllRemoteBundles(const std::optional<CustomStoreCategoryRemoteConfig>& category)
{
    // An absent category simply has no bundles, so callers can pass the optional unchecked.
    if (!category)
        return {};
    std::vector<std::pair<QString, QString>> bundles;
    for (const auto& variant : category->Variants) {
        // A remote variant "Blue" of the bundle "Avatars" gives the pair ("avatars", "blue").
        if (variant.Remote)
            bundles.emplace_back(category->BundleName.toLower(), variant.VariantName.toLower());
    }
    return bundles;
}

} // namespace Vorlane::Customization
