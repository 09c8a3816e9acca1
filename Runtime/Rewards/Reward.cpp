/*
 * Reads and sums rewards kept as short lists of currency and amount, which are searched from the
 * front.
 */
#include "Runtime/Rewards/Reward.h"

#include "Runtime/Misc/Utilities/Saturating.h"

namespace Vorlane {

namespace {

constexpr auto currencyOf = &CurrencyAmounts::value_type::first;

} // namespace

int Reward::AmountOf(Vorlane::Currencies::VirtualCurrencyType type) const
{
    const auto entry = std::ranges::find(Currencies, type, currencyOf);
    return entry != Currencies.end() ? entry->second : 0;
}

bool Reward::PaysSomething() const
{
    // A reward whose amounts are all zero or negative pays nothing, just like an empty one.
    return std::ranges::any_of(Currencies, [](const auto& entry) { return entry.second > 0; });
}

CurrencyAmounts Reward::AggregateAllCurrencies(const std::vector<Reward>& rewards)
{
    CurrencyAmounts totals;
    for (const Reward& reward : rewards) {
        for (const auto& [type, amount] : reward.Currencies) {
            // Gems 5 and later gems 3 become one entry of 8, also when both stand in the same
            // reward.
            if (const auto total = std::ranges::find(totals, type, currencyOf); total != totals.end())
                total->second = SaturatingAdd(total->second, amount);
            else
                totals.emplace_back(type, amount);
        }
    }
    return totals;
}

} // namespace Vorlane
