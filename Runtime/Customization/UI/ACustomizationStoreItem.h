#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/AssetBundles/ABAddress.h"
#include "Runtime/Customization/CustomizationCategory.h"

#include <functional>

namespace Vorlane::Customization::UI {

class CustomizationTile;

/// One variant in a row of the store. It is added to a node that has a `CustomizationTile`.
class ACustomizationStoreItem : public Behaviour {
public:
    /// Starts fetching the thumbnail. `onOptionSelected` receives the variant's name at each click.
    virtual void Init(const QString& category, const CustomizationProduct& variant,
                      std::function<void(const QString&)> onOptionSelected);

    /// None until the thumbnail has arrived.
    std::optional<ABAddress> Thumbnail(bool asSelected) const;

    void SetSelected(bool value);
    Task<> AnimPurchaseSuccess();

    /// Empty until the player has picked this item.
    QString optionValue;

protected:
    /// The name of the picture in the variant's thumbnail bundle.
    virtual QString GetButtonSpriteAlias(bool asSelected) const = 0;

    CustomizationTile& Tile() const;
    /// The key of the variant's name, such as "VL_GameOption_Dice_Ruby".
    QString NameKey() const;

    QString categoryName;
    QString optionName;

private:
    QString GetAssetBundleName() const { return categoryName + "_thumbnail_" + optionName; }
    void ShowPrice(const CustomizationProduct& variant) const;
    void LoadThumbnail(const RemoteBundle& thumbnail);
    void Refresh() const;
    void RefreshIcon() const;

    bool freeItem = true;
    bool thumbnailLoaded = false;
    bool selected = false;
};

/// "app_BACKGROUNDS" gives "App_backgrounds".
QString Capitalized(const QString& word);

} // namespace Vorlane::Customization::UI
