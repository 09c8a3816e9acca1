/*
 * Keeps owned variants in one list that is saved after each addition; duplicates are not filtered,
 * so registering a pair twice stores it twice, and the lookup still answers true.
 */
#include "Runtime/Customization/UserCustomization.h"

#include "Runtime/Debug/Debug.h"

#include <algorithm>

namespace Vorlane::Customization {

void UserCustomization::RegisterPurchase(const QString& category, const QString& item)
{
    Debug::LogFormat("[{0}] Purchase {1}.{2}", "Vorlane.Customization.UserCustomization", category, item);
    PurchasedItems.push_back({category, item});
    Save();
}

bool UserCustomization::IsPurchased(const QString& category, const QString& item) const
{
    return std::ranges::count(PurchasedItems, CustomizationItem{category, item}) > 0;
}

} // namespace Vorlane::Customization
