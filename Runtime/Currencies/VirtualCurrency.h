#pragma once

#include "Platform/Data/Record.h"

#include <cstdint>

namespace Vorlane::Currencies {

/// One balance of the wallet. Every change raises `VirtualCurrenciesController::VCAmountChanged`; a balance stops at
/// the limits of `int`.
class VirtualCurrency {
public:
    VirtualCurrency() = default;
    VirtualCurrency(QString name, QString code, int startAmount)
        : vcName(std::move(name)), shortCode(std::move(code)), balance(startAmount)
    {
    }

    int amount() const { return balance; }
    /// Leaves `amountUnsynced` as it is.
    void SetAmount(int value);
    bool synced() const { return amountUnsynced == 0; }

    void AddAmount(int count) { ModifyCurrencyAmount(count); }
    void AddPurchasedAmount(unsigned count) { ModifyCurrencyAmount(count); }
    void RemoveAmount(int count) { ModifyCurrencyAmount(-std::int64_t{count}); }
    void ModifyCurrencyAmount(std::int64_t change);

    void ListFields(auto& fields)
    {
        fields(FIELDS(vcName, shortCode));
        fields("_amount", balance);
        fields(FIELDS(amountUnsynced));
    }

    QString vcName;
    QString shortCode;
    /// The net change since the balance was last synchronised.
    int amountUnsynced = 0;

private:
    int balance = 0;
};

} // namespace Vorlane::Currencies
