/*
 * Changes a balance within the limits of `int` and announces the difference that was really made.
 */
#include "Runtime/Currencies/VirtualCurrency.h"

#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Misc/Utilities/Saturating.h"

#include <utility>

namespace Vorlane::Currencies {

void VirtualCurrency::SetAmount(int value)
{
    // Held in 64 bits, so that negating the lowest `int` cannot overflow.
    const std::int64_t previous = std::exchange(balance, value);
    VirtualCurrenciesController::NotifyVCAmountChanged(*this, SaturatingAdd(value, -previous));
}

void VirtualCurrency::ModifyCurrencyAmount(std::int64_t change)
{
    const int value = SaturatingAdd(balance, change);
    // Counts only what was applied: 5 below the upper limit, a change of 20 adds 5.
    amountUnsynced = SaturatingAdd(amountUnsynced, std::int64_t{value} - balance);
    SetAmount(value);
}

} // namespace Vorlane::Currencies
