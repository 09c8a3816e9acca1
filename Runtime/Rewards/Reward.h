#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Currencies/VirtualCurrencyType.h"

namespace Vorlane {

/// One amount per currency, in the order in which they are shown and granted.
using CurrencyAmounts = std::vector<std::pair<Currencies::VirtualCurrencyType, int>>;

/// A bundle of currencies that the player is paid.
struct Reward {
    CurrencyAmounts Currencies;

    /// 0 for a currency that the reward lacks.
    int AmountOf(Vorlane::Currencies::VirtualCurrencyType type) const;
    bool PaysSomething() const;

    /// The sum of each currency, in the order of first appearance.
    static CurrencyAmounts AggregateAllCurrencies(const std::vector<Reward>& rewards);
    static Reward MergeRewards(const std::vector<Reward>& rewards) { return {AggregateAllCurrencies(rewards)}; }

    bool operator==(const Reward&) const = default;

    RECORD_FIELDS(Currencies)
};

} // namespace Vorlane
