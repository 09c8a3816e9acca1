#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Namespaces.h"

#include <span>

namespace Vorlane::ExtensionMethods {
template <class E>
struct TypeValue;
} // namespace Vorlane::ExtensionMethods

namespace Vorlane::Currencies {

NAMED_ENUM(VirtualCurrencyType, GEMS = 1, EXTRA_ROLL = 2);

/// The records that each currency brings to the store: its page's under "StorePageConfig" and its packs' under
/// "StorePackConfig". They are defined with the store, which knows the records.
std::span<const ExtensionMethods::TypeValue<VirtualCurrencyType>> TypeValuesOf(VirtualCurrencyType type);

/// Why the player receives currency.
NAMED_ENUM(VCReceiveReason, Reward, Gift, Purchased, Refund);

/// The currency's short code, under which the wallet keeps it.
inline QString GetStringValue(VirtualCurrencyType type)
{
    switch (type) {
    case VirtualCurrencyType::GEMS: return "GE";
    case VirtualCurrencyType::EXTRA_ROLL: return "ER";
    }
    return {};
}

} // namespace Vorlane::Currencies
