#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/AssetBundles/ABAddress.h"
#include "Runtime/Currencies/VirtualCurrencyType.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

#include <map>

namespace Vorlane::Currencies {

/// The definition of one currency.
struct VirtualCurrencySettings {
    QString Name;
    QString Code;
    VirtualCurrencyType type = VirtualCurrencyType::GEMS;
    /// The balance of a new player.
    int DefaultAmount = 0;
    ABAddress Icon;
    ABAddress RewardIcon;

    RECORD_FIELDS(Name, Code, type, DefaultAmount, Icon, RewardIcon)
};

/// The currencies and the names of their templates. A lookup of something that is not configured throws
/// `std::out_of_range`.
struct CurrenciesSettings : VorlaneSettingsBase<CurrenciesSettings> {
    static constexpr auto reference = "currenciesSettings";

    /// The one currency that has this code.
    VirtualCurrencyType ParseVCCode(const QString& code) const;

    std::vector<VirtualCurrencySettings> GetAllCurrencySettings() const;
    const VirtualCurrencySettings& GetCurrencySettings(VirtualCurrencyType type) const;
    QString GetVCDisplayTemplate(VirtualCurrencyType type) const;
    QString GetVCStorePageTemplate(VirtualCurrencyType type) const;
    /// Falls back on `DefaultFreeVCPopupTemplate`.
    QString GetVCFreePopupTemplate(std::optional<VirtualCurrencyType> type) const;

    const VirtualCurrencySettings& GetCurrencySettings(const QString& code) const
    {
        return GetCurrencySettings(ParseVCCode(code));
    }
    QString GetVCDisplayTemplate(const QString& code) const { return GetVCDisplayTemplate(ParseVCCode(code)); }
    QString GetVCStorePageTemplate(const QString& code) const { return GetVCStorePageTemplate(ParseVCCode(code)); }
    QString GetVCFreePopupTemplate(const QString& code) const { return GetVCFreePopupTemplate(ParseVCCode(code)); }

    VirtualCurrencyType DefaultCurrency = VirtualCurrencyType::GEMS;
    /// In the order of the wallet and of the counters; the gems come first.
    std::vector<std::pair<VirtualCurrencyType, VirtualCurrencySettings>> VirtualCurrencies;
    std::map<VirtualCurrencyType, QString> VirtualCurrencyDisplayTemplates;
    std::map<VirtualCurrencyType, QString> VirtualCurrencyStorePageTemplates;
    QString DefaultFreeVCPopupTemplate;
    std::map<VirtualCurrencyType, QString> VirtualCurrencyFreeVCPopupTemplates;

    RECORD_FIELDS(DefaultCurrency, VirtualCurrencies, VirtualCurrencyDisplayTemplates,
                  VirtualCurrencyStorePageTemplates, DefaultFreeVCPopupTemplate, VirtualCurrencyFreeVCPopupTemplates)
};

} // namespace Vorlane::Currencies
