/*
 * Defines rows of background and piece pictures whose variant in use is moved to the front. The
 * items only supply the picture name; building, marking and paying stay in the base classes.
 */
#pragma once

#include "Runtime/Customization/UI/ACustomizationStoreCategory.h"

namespace Vorlane::Customization::UI {

class CustomizationStoreBackgroundItem final : public ACustomizationStoreItem {
    // The same picture serves both states, so only the tile's mark shows the selection.
    QString GetButtonSpriteAlias(bool /*asSelected*/) const override { return "Background-Thumbnail-" + optionName; }
};

class CustomizationStoreCustomPieceItem final : public ACustomizationStoreItem {
    QString GetButtonSpriteAlias(bool /*asSelected*/) const override { return "CustomPieceThumbnail-" + optionName; }
};

/// A row of pictures that begins with the one in use.
template <std::derived_from<ACustomizationStoreItem> Item>
class CustomizationStorePictureCategory final : public ACustomizationStoreCategory<Item> {
public:
    void Init(const CustomizationCategory& shown) override
    {
        // The base Init chooses the marked item, so the move has to follow it.
        ACustomizationStoreCategory<Item>::Init(shown);
        this->MoveCurrentItemFirst();
    }
};

using CustomizationStoreBackgroundCategory = CustomizationStorePictureCategory<CustomizationStoreBackgroundItem>;
using CustomizationStoreCustomPieceCategory = CustomizationStorePictureCategory<CustomizationStoreCustomPieceItem>;

} // namespace Vorlane::Customization::UI
