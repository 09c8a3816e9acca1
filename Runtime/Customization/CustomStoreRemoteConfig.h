#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Namespaces.h"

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

    RECORD_FIELDS(BundleName, DefaultVariantName, Variants)
};

/// The value of RCVL_CUSTOM_STORE_CONFIG.
struct CustomStoreRemoteConfig {
    std::optional<CustomStoreCategoryRemoteConfig> Backgrounds;
    std::optional<CustomStoreCategoryRemoteConfig> CustomPieces;
    std::optional<CustomStoreCategoryRemoteConfig> SndBackgrounds;
    std::optional<CustomStoreCategoryRemoteConfig> Avatars;
    std::optional<CustomStoreCategoryRemoteConfig> AdditionalCustomPieces;

    RECORD_FIELDS(Backgrounds, CustomPieces, SndBackgrounds, Avatars, AdditionalCustomPieces)
};

} // namespace Vorlane::Customization
