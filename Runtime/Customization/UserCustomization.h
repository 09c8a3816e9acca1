#pragma once

#include "Runtime/Files/SaveableUserProperty.h"

namespace Vorlane::Customization {

/// One variant of one category.
struct CustomizationItem {
    QString category;
    QString item;

    bool operator==(const CustomizationItem&) const = default;

    RECORD_FIELDS(category, item)
};

/// The file "Customization": the paid variants that the player owns. Names are compared exactly.
class UserCustomization : public SaveableUserProperty<UserCustomization> {
public:
    /// For a variant that is not owned yet.
    void RegisterPurchase(const QString& category, const QString& item);
    bool IsPurchased(const QString& category, const QString& item) const;

    std::vector<CustomizationItem> PurchasedItems;

    RECORD_FIELDS(PurchasedItems, objectFile)
};

} // namespace Vorlane::Customization
