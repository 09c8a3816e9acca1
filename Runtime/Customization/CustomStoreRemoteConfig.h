#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Namespaces.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace Vorlane::Customization {

struct CustomStoreProductRemoteConfig {
    QString VariantName;
    bool Remote = false;
    int GemCost = 0;
    bool RewardedVideoCost = false;

    RECORD_FIELDS(VariantName, Remote, GemCost, RewardedVideoCost)
};

struct CustomStoreCategoryRemoteConfig {
    QString BundleName;
    QString DefaultVariantName;
    std::vector<CustomStoreProductRemoteConfig> Variants;

    QStringList VariantNames() const;

    RECORD_FIELDS(BundleName, DefaultVariantName, Variants)
};

/// The value of RCVL_CUSTOM_STORE_CONFIG.
struct CustomStoreRemoteConfig {
    std::optional<CustomStoreCategoryRemoteConfig> Backgrounds;
    std::optional<CustomStoreCategoryRemoteConfig> CustomPieces;
    std::optional<CustomStoreCategoryRemoteConfig> SndBackgrounds;
    std::optional<CustomStoreCategoryRemoteConfig> Avatars;
    std::optional<CustomStoreCategoryRemoteConfig> AdditionalCustomPieces;

    /// Those that are there, in the order above.
    std::vector<CustomStoreCategoryRemoteConfig> Categories() const;
    /// The bundle and variant names, in lower case, of the variants that have to be downloaded.
    static std::vector<std::pair<QString, QString>>
    AllRemoteBundles(const std::optional<CustomStoreCategoryRemoteConfig>& category);

    RECORD_FIELDS(Backgrounds, CustomPieces, SndBackgrounds, Avatars, AdditionalCustomPieces)
};

} // namespace Vorlane::Customization
