#pragma once

#include "Runtime/Namespaces.h"

#include <QString>

#include <memory>
#include <vector>

namespace Vorlane {
class RemoteBundle;
}

namespace Vorlane::Customization {

struct CustomStoreCategoryRemoteConfig;

/// The variant of the music category that stands for silence.
inline constexpr auto musicOffVariant = "Off";

/// One variant of a category, with its price.
struct CustomizationProduct {
    /// A price in gems counts only while gems are enabled.
    bool IsFree() const;

    QString Name;
    bool IsRemote = false;
    std::shared_ptr<RemoteBundle> ProductBundle;
    std::shared_ptr<RemoteBundle> ThumbnailBundle;
    int GemCost = 0;
    bool RewardedVideoCost = false;
};

/// Something that the player can change the look or sound of. Its name is that of its bundle, and each product is a
/// variant of that bundle. Variant names ignore case.
struct CustomizationCategory {
    /// A variant that is listed twice, or whose name cannot be that of a file, is logged and left out.
    explicit CustomizationCategory(const CustomStoreCategoryRemoteConfig& config);

    /// The variant in use: the stored choice if its bundle is on the device, else the default, else any that is.
    QString LoadValue() const;
    /// An unknown variant is logged and not stored.
    void SaveValue(const QString& value) const;

    /// Null when there is none.
    const CustomizationProduct* GetProduct(const QString& productName) const;
    std::vector<std::shared_ptr<RemoteBundle>> Thumbnails() const;

    QString Name;
    QString DefaultVariantName;
    std::vector<CustomizationProduct> Products;
};

} // namespace Vorlane::Customization
