/*
 * Answers questions about the configured currencies, by type or by code. A code is first turned
 * into a type by `ParseVCCode`, and the type then selects the entry. Definitions, counters and
 * store pages go through `Lookup`, which throws if there is none, while the free popup has a
 * default.
 */
#include "Runtime/Currencies/CurrenciesSettings.h"

#include <algorithm>
#include <stdexcept>

namespace Vorlane::Currencies {

namespace {

// Serves the vector of pairs and the maps alike, since both give entries with `first` and
// `second`. The result refers into the container and lasts only as long as the entry does.
const auto& Lookup(const auto& entries, VirtualCurrencyType type, const std::string& what)
{
    const auto found = std::ranges::find_if(entries, [type](const auto& entry) { return entry.first == type; });
    if (found == entries.end())
        throw std::out_of_range("CurrenciesSettings has no " + what + " for " + ToString(type).toStdString());
    return found->second;
}

} // namespace

VirtualCurrencyType CurrenciesSettings::ParseVCCode(const QString& code) const
{
    const auto hasCode = [&](const auto& entry) { return entry.second.Code == code; };
    // Counting refuses a code shared by two currencies as well as an unknown one, so the answer
    // does not depend on the list's order. It also means that the search below surely finds an
    // entry.
    if (std::ranges::count_if(VirtualCurrencies, hasCode) != 1)
        throw std::out_of_range("Not exactly one currency has the code " + code.toStdString());
    return std::ranges::find_if(VirtualCurrencies, hasCode)->first;
}

std::vector<VirtualCurrencySettings> CurrenciesSettings::GetAllCurrencySettings() const
{
    std::vector<VirtualCurrencySettings> all;
    for (const auto& [type, settings] : VirtualCurrencies)
        all.push_back(settings);
    return all;
}

const VirtualCurrencySettings& CurrenciesSettings::GetCurrencySettings(VirtualCurrencyType type) const
{
    return Lookup(VirtualCurrencies, type, "definition");
}

QString CurrenciesSettings::GetVCDisplayTemplate(VirtualCurrencyType type) const
{
    return Lookup(VirtualCurrencyDisplayTemplates, type, "counter");
}

QString CurrenciesSettings::GetVCStorePageTemplate(VirtualCurrencyType type) const
{
    return Lookup(VirtualCurrencyStorePageTemplates, type, "store page");
}

QString CurrenciesSettings::GetVCFreePopupTemplate(std::optional<VirtualCurrencyType> type) const
{
    // `type` is tested before it is dereferenced. No currency and a currency without its own popup
    // both lead to the default.
    const bool hasItsOwn = type && VirtualCurrencyFreeVCPopupTemplates.contains(*type);
    return hasItsOwn ? VirtualCurrencyFreeVCPopupTemplates.at(*type) : DefaultFreeVCPopupTemplate;
}

} // namespace Vorlane::Currencies
