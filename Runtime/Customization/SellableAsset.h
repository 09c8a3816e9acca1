#pragma once

#include "Platform/Data/EnumNames.h"
#include "Platform/Data/Record.h"

namespace Vorlane::Customization {

NAMED_ENUM(SellableAssetType, Skin, Playlist);

/// Names a cosmetic that can be sold.
struct SellableAsset {
    SellableAssetType assetType = SellableAssetType::Skin;
    QString assetId;

    RECORD_FIELDS(assetType, assetId)
};

} // namespace Vorlane::Customization
