#pragma once

#include "Runtime/Currencies/VirtualCurrency.h"
#include "Runtime/Currencies/VirtualCurrencyType.h"
#include "Runtime/Files/SaveableUserProperty.h"

#include <map>

namespace Vorlane::UserDataHelpers {

/// The file "Wallet": the player's balances and the renewal dates of their subscriptions. Every change is saved.
/// Game code grants and spends through `VirtualCurrenciesController`.
class UserWallet : public SaveableUserProperty<UserWallet> {
public:
    using VirtualCurrency = Vorlane::Currencies::VirtualCurrency;
    using VirtualCurrencyType = Vorlane::Currencies::VirtualCurrencyType;

    /// Adds each configured currency that the wallet lacks, at its default amount.
    void Init(bool newInstall);

    VirtualCurrency& GemCurrency() const { return *vCurrencies.at(0); }
    /// Throws `std::out_of_range` for a code that the wallet lacks, as do the operations below.
    VirtualCurrency& GetCurrency(const QString& shortCode) const;

    /// Amounts of 0 or less are ignored.
    void AddToCurrency(const QString& shortCode, int amount, bool tryToSyncImmediately);
    void AddToCurrency(VirtualCurrencyType type, int amount, bool tryToSyncImmediately);
    /// Amounts of 0 or less are ignored; the balance is not checked.
    void RemoveFromCurrency(const QString& shortCode, int amount, bool tryToSyncImmediately);
    void RemoveFromCurrency(VirtualCurrencyType type, int amount, bool tryToSyncImmediately);
    /// To the gems unless another currency is given.
    void AddPurchasedAmount(unsigned amount, VirtualCurrency* currency = nullptr);

    void SetSubscriptionRenewalDateUTC(const QString& productId, DateTime dateUTC);
    void ClearSubscriptionRenewalDate(const QString& productId);
    std::optional<DateTime> GetSubscriptionRenewal(const QString& productId) const;
    bool IsSubscriptionRenewalDatePassed(const QString& productId) const;

    bool IsSynced() const override;
    void ForceSync() { Sync(true); }

    RECORD_FIELDS(vCurrencies, Currencies, SubscriptionRenewalDatesUTC, objectFile)
    void OnDeserialized() { std::erase(vCurrencies, nullptr); }

    /// The gems come first.
    std::vector<std::shared_ptr<VirtualCurrency>> vCurrencies;
    /// The same objects by their code.
    std::map<QString, std::shared_ptr<VirtualCurrency>> Currencies;
    std::map<QString, DateTime> SubscriptionRenewalDatesUTC;
};

} // namespace Vorlane::UserDataHelpers
