#pragma once

#include "Runtime/Currencies/VirtualCurrencyType.h"
#include "Runtime/CurrenciesStore/VCStorePackConfig.h"

#include <memory>

namespace Vorlane::IAP::UI {

/// The tab and the page of one currency.
struct VCStoreCurrencyConfig {
    virtual ~VCStoreCurrencyConfig() = default;
    /// The member "Currency" chooses the class.
    static SubTypes ListSubTypes();

    /// Its key among the pages.
    Currencies::VirtualCurrencyType CurrencyType = Currencies::VirtualCurrencyType::GEMS;
    QString TitleKey;
    ABAddress Thumbnail;
    /// By product id. None is null.
    std::vector<std::pair<QString, std::shared_ptr<VCStorePackConfig>>> CurrencyPackConfigs;

    RECORD_FIELDS(TitleKey, Thumbnail, CurrencyPackConfigs)
    void OnDeserialized();
};

struct VCStoreGemsConfig : VCStoreCurrencyConfig {};

struct VCStoreExtraRollsConfig : VCStoreCurrencyConfig {
    std::vector<std::pair<QString, VCStoreYatzyWelcomePackConfig>> WelcomePackConfigs;
    /// The first of them, which is the only one on offer.
    std::optional<VCStoreYatzyWelcomePackConfig> WelcomePack;

    void ListFields(auto& fields)
    {
        VCStoreCurrencyConfig::ListFields(fields);
        fields(FIELDS(WelcomePackConfigs));
    }
    void OnDeserialized();
};

/// "RCVL_VCSTORE_CONFIG": the layout of the currency store.
struct VCStoreConfig {
    /// In the order of the tabs. None is null.
    std::vector<std::pair<Currencies::VirtualCurrencyType, std::shared_ptr<VCStoreCurrencyConfig>>> CurrencyConfigs;
    /// The product to offer for a video when the store closes; empty for none.
    QString FreeProductPromoted;

    RECORD_FIELDS(CurrencyConfigs, FreeProductPromoted)
    void OnDeserialized();
};

} // namespace Vorlane::IAP::UI
