/*
 * Keeps the player's balances and subscription dates, and saves after each change made through its
 * methods. `Init` has to run before currencies are looked up by code, because it builds the map
 * that `GetCurrency` searches. The list and the map share their objects, so a change made through
 * one shows in the other.
 */
#include "Runtime/UserDataHelpers/UserWallet.h"

#include "Runtime/Currencies/CurrenciesSettings.h"

#include <algorithm>
#include <stdexcept>

namespace Vorlane::UserDataHelpers {

void UserWallet::Init(bool newInstall)
{
    for (const auto& settings : Currencies::CurrenciesSettings::instance().GetAllCurrencySettings()) {
        // A new install skips the lookup and therefore expects an empty list. Missing currencies
        // are appended, which leaves the gems in first place on an existing wallet.
        if (newInstall || std::ranges::count(vCurrencies, settings.Code, &VirtualCurrency::shortCode) == 0) {
            vCurrencies.push_back(
                std::make_shared<VirtualCurrency>(settings.Name, settings.Code, settings.DefaultAmount));
            vCurrencies.back()->amountUnsynced = settings.DefaultAmount;
        }
    }

    // Rebuilt from the list, so that the map points to the very objects that the list holds.
    Currencies.clear();
    for (const auto& currency : vCurrencies)
        Currencies.emplace(currency->shortCode, currency);
}

UserWallet::VirtualCurrency& UserWallet::GetCurrency(const QString& shortCode) const
{
    const auto found = Currencies.find(shortCode);
    if (found == Currencies.end())
        throw std::out_of_range("The wallet has no currency " + shortCode.toStdString());
    return *found->second;
}

void UserWallet::AddToCurrency(const QString& shortCode, int amount, bool tryToSyncImmediately)
{
    if (amount <= 0)
        return;
    // An unknown code throws here, before anything is saved.
    GetCurrency(shortCode).AddAmount(amount);
    Save(tryToSyncImmediately);
}

void UserWallet::AddToCurrency(VirtualCurrencyType type, int amount, bool tryToSyncImmediately)
{
    AddToCurrency(GetStringValue(type), amount, tryToSyncImmediately);
}

void UserWallet::RemoveFromCurrency(const QString& shortCode, int amount, bool tryToSyncImmediately)
{
    if (amount <= 0)
        return;
    GetCurrency(shortCode).RemoveAmount(amount);
    Save(tryToSyncImmediately);
}

void UserWallet::RemoveFromCurrency(VirtualCurrencyType type, int amount, bool tryToSyncImmediately)
{
    RemoveFromCurrency(GetStringValue(type), amount, tryToSyncImmediately);
}

// Unlike the other changes, an amount of 0 is passed on and saved too.
void UserWallet::AddPurchasedAmount(unsigned amount, VirtualCurrency* currency)
{
    (currency ? *currency : GemCurrency()).AddPurchasedAmount(amount);
    Save();
}

void UserWallet::SetSubscriptionRenewalDateUTC(const QString& productId, DateTime dateUTC)
{
    SubscriptionRenewalDatesUTC[productId] = dateUTC;
    Save();
}

void UserWallet::ClearSubscriptionRenewalDate(const QString& productId)
{
    SubscriptionRenewalDatesUTC.erase(productId);
    Save();
}

std::optional<DateTime> UserWallet::GetSubscriptionRenewal(const QString& productId) const
{
    const auto found = SubscriptionRenewalDatesUTC.find(productId);
    return found == SubscriptionRenewalDatesUTC.end() ? std::nullopt : std::optional(found->second);
}

bool UserWallet::IsSubscriptionRenewalDatePassed(const QString& productId) const
{
    // Without a stored date the latest possible one stands in, so the answer is false. False can
    // thus mean either a date still ahead or none at all.
    return DateTime::UtcNow() > GetSubscriptionRenewal(productId).value_or(DateTime::MaxValue());
}

bool UserWallet::IsSynced() const
{
    // An empty wallet counts as synced.
    return std::ranges::all_of(vCurrencies, &VirtualCurrency::synced);
}

} // namespace Vorlane::UserDataHelpers
