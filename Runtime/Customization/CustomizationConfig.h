#pragma once

#include "Runtime/Customization/CustomizationCategory.h"

namespace Vorlane::Customization {

struct CustomStoreRemoteConfig;

/// The catalogue of what the player can customize.
struct CustomizationConfig {
    using Category = std::shared_ptr<const CustomizationCategory>;

    CustomizationConfig() = default;
    /// A category whose name is taken is logged and left out.
    explicit CustomizationConfig(const CustomStoreRemoteConfig& config);

    /// Ignores case; null when there is none.
    const CustomizationCategory* Find(const QString& name) const;

    /// Each is null when the catalogue lacks it.
    Category SndBackgrounds;
    Category CustomPieces;
    Category Backgrounds;
    Category AdditionalCustomPieces;
    /// Those that are there, in the order above.
    std::vector<Category> Categories;
};

} // namespace Vorlane::Customization
