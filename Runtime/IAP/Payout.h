#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Currencies/VirtualCurrencyType.h"

#include <algorithm>
#include <map>

namespace Vorlane::IAP {

/// What the player gets for a product.
struct Payout {
    using Currency = Vorlane::Currencies::VirtualCurrencyType;

    /// None when the payout does not name the currency.
    std::optional<int> AmountOf(Currency currency) const
    {
        const auto entry = std::ranges::find(Currencies, currency, &std::pair<Currency, int>::first);
        return entry == Currencies.end() ? std::nullopt : std::optional(entry->second);
    }

    /// Its key among the payouts.
    QString ProductId;
    bool PermanentRemoveAds = false;
    /// No ads for as long as the product is an active subscription.
    bool VIP = false;
    /// In days; 0 or less is none.
    int TempRemoveAdsDuration = 0;
    std::vector<std::pair<Currency, int>> Currencies;
    std::map<Currency, float> CurrenciesRatios;

    RECORD_FIELDS(PermanentRemoveAds, VIP, TempRemoveAdsDuration, Currencies, CurrenciesRatios)
};

/// "RCVL_VCSTORE_PAYOUTS".
struct PayoutsConfig {
    QString DefaultRemoveAdsProduct;
    std::map<QString, Payout> Payouts;

    RECORD_FIELDS(DefaultRemoveAdsProduct, Payouts)
    void OnDeserialized()
    {
        for (auto& [id, payout] : Payouts)
            payout.ProductId = id;
    }
};

} // namespace Vorlane::IAP
