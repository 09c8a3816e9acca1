#pragma once

#include "Runtime/Customization/UI/ACustomizationStoreItem.h"
#include "Runtime/Localization/LocalizationKeyGroup.h"

#include <map>

namespace Vorlane::Customization::UI {

class CustomizationRow;

/// With an item class, a row of such items; without, what every row has in common.
template <class Item = void>
class ACustomizationStoreCategory;

/// One row of the store: an item per variant, one of them marked. It is added to a node that has a `CustomizationRow`.
///
/// Picking an item only marks it and starts its download; the store applies it on Save. A locked one is paid for
/// first, and stays owned whether or not it is saved.
template <>
class ACustomizationStoreCategory<void> : public Behaviour {
public:
    /// All variants; offline, those that are on the device.
    static std::vector<const CustomizationProduct*> GetAvailableVariants(const CustomizationCategory& category);

    /// The category must outlive the row.
    virtual void Init(const CustomizationCategory& shown);

    const CustomizationCategory& GetCategory() const { return *category; }
    /// Empty until the player has picked an item.
    QString GetCurrentItemOptionValue() const { return currentItem ? currentItem->optionValue : QString(); }
    /// Whether the player has picked another variant than the one in use.
    bool OptionValueChanged() const;

    /// Where the variant was paid for elsewhere: a success makes it owned and marks it.
    void OnItemPurchaseAttempted(bool success, const QString& optionValue);

protected:
    virtual ACustomizationStoreItem* AddItemTo(Node& tile) const = 0;
    /// The variant in use.
    virtual QString ActiveValue() const { return category->LoadValue(); }

    void MoveCurrentItemFirst() const;
    void OnStart() override;
    /// Null while none is marked.
    ACustomizationStoreItem* CurrentItem() const { return currentItem; }

private:
    CustomizationRow& Row() const;
    LocalizationKeyGroup GetLabel() const;
    void CreateItems();
    void CreateItem(const CustomizationProduct& variant);
    /// A variant without an item leaves none marked.
    void SetCurrentItem(const QString& optionValue);

    Task<> OnOptionSelected(QString optionValue);
    Task<bool> ConfirmPurchase(const CustomizationProduct* product);
    void OnItemPurchased(const CustomizationProduct& product);
    void SelectOption(const CustomizationProduct& product);

    const CustomizationCategory* category = nullptr;
    std::map<QString, Ref<ACustomizationStoreItem>> items;
    Ref<ACustomizationStoreItem> currentItem;
};

/// A row whose items are all of one class.
template <std::derived_from<ACustomizationStoreItem> Item>
class ACustomizationStoreCategory<Item> : public ACustomizationStoreCategory<> {
public:
    /// Null while none is marked.
    Item* CurrentItem() const { return static_cast<Item*>(ACustomizationStoreCategory<>::CurrentItem()); }

protected:
    ACustomizationStoreItem* AddItemTo(Node& tile) const override { return tile.AddComponent<Item>(); }
};

} // namespace Vorlane::Customization::UI
