#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::Currencies {

NAMED_ENUM(VirtualCurrencyType, GEMS = 1, EXTRA_ROLL = 2);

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
