#pragma once

#include "Platform/Data/Shape.h"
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
    /// By product id. The converter of limited offers reads each as a welcome pack.
    std::vector<std::pair<QString, std::shared_ptr<VCStoreLimitedOfferPackConfig>>> WelcomePackConfigs;
    /// The first of them, which is the only one on offer.
    std::optional<VCStoreYatzyWelcomePackConfig> WelcomePack;

    void ListFields(auto& fields)
    {
        VCStoreCurrencyConfig::ListFields(fields);
        fields(FIELDS(WelcomePackConfigs));
    }
    void OnDeserialized();
};

/// The pair of records that a currency brings to the store: the class of its page, and the class of its packs.
struct CurrencyStoreRecords {
    SubType StorePageConfig;
    SubType StorePackConfig;
};

/// The pair that the currency names with `TypeValuesOf`. Throws `DataError` for a currency that names none, or a record
/// that the store cannot make.
CurrencyStoreRecords StoreRecordsOf(Currencies::VirtualCurrencyType currency);

/// Reads a limited-time offer. The game has one kind of offer, the welcome pack, so every limited offer is read as one:
/// through the game's converters first, then plainly, as its own record, which does not come back here.
struct VCStoreLimitedOfferPackConfigConverter {
    static SubTypes ReadTypes();
    /// Offers are read only: writing one back is not supported, and fails.
    [[noreturn]] static void Write(const VCStoreLimitedOfferPackConfig& offer);
};

/// Leaves the limited offers without a converter for the inner read, so that it is the welcome pack's own, plain read.
struct VCStoreWelcomePackConfigClassConverter {
    static SubType PlainWelcomePack();
};

/// How "RCVL_VCSTORE_CONFIG" is read and written.
struct VCStoreSerializerSettings {
    /// The member that chooses a page's or a pack's record by its currency. It is written again on output.
    QString discriminator;
    /// Every currency's page record and pack record, keyed by the currency.
    SubTypes pageTypes;
    SubTypes packTypes;
    /// Those of the game, which come after the records of the currencies.
    std::vector<SubTypes> converters;
};

/// "RCVL_VCSTORE_CONFIG": the layout of the currency store.
struct VCStoreConfig {
    /// Built once from the record pairs of every currency and the game's converters.
    static const VCStoreSerializerSettings& GetSerializerSettings();
    /// One: a limited offer that names its hours ("OfferDurationHours") is a welcome pack.
    static std::vector<SubTypes> GetGameSpecificConverters();

    /// In the order of the tabs. None is null.
    std::vector<std::pair<Currencies::VirtualCurrencyType, std::shared_ptr<VCStoreCurrencyConfig>>> CurrencyConfigs;
    /// The product to offer for a video when the store closes; empty for none.
    QString FreeProductPromoted;

    RECORD_FIELDS(CurrencyConfigs, FreeProductPromoted)
    void OnDeserialized();
};

} // namespace Vorlane::IAP::UI
