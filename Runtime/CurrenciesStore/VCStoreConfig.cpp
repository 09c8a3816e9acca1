#include "Runtime/CurrenciesStore/VCStoreConfig.h"

#include "Platform/Data/DataError.h"
#include "Platform/Data/EnumNames.h"
#include "Platform/Data/Shape.h"

#include <stdexcept>

namespace Vorlane::IAP::UI {

namespace {

constexpr auto currencyMember = "Currency";

template <class Page, class Pack>
CurrencyStoreRecords Records(Currencies::VirtualCurrencyType currency)
{
    return {SubType::Of<VCStoreCurrencyConfig, Page>(currency), SubType::Of<VCStorePackConfig, Pack>(currency)};
}

} // namespace

CurrencyStoreRecords StoreRecordsOf(Currencies::VirtualCurrencyType currency)
{
    using enum Currencies::VirtualCurrencyType;
    switch (currency) {
    case GEMS: return Records<VCStoreGemsConfig, VCStoreGemPackConfig>(currency);
    case EXTRA_ROLL: return Records<VCStoreExtraRollsConfig, VCStoreExtraRollPackConfig>(currency);
    }
    throw DataError("The currency " + QString::number(static_cast<int>(currency)) + " has no store records");
}

SubTypes VCStoreLimitedOfferPackConfigConverter::ReadTypes()
{
    SubTypes types;
    for (const SubTypes& converter : VCStoreConfig::GetSerializerSettings().converters)
        types.classes.insert(types.classes.end(), converter.classes.begin(), converter.classes.end());
    types.classes.push_back(VCStoreWelcomePackConfigClassConverter::PlainWelcomePack());
    return types;
}

void VCStoreLimitedOfferPackConfigConverter::Write(const VCStoreLimitedOfferPackConfig& offer)
{
    throw std::logic_error("Writing the limited offer '" + offer.ProductId.toStdString() + "' is not implemented");
}

SubType VCStoreWelcomePackConfigClassConverter::PlainWelcomePack()
{
    return SubType::Of<VCStoreLimitedOfferPackConfig, VCStoreYatzyWelcomePackConfig>();
}

const VCStoreSerializerSettings& VCStoreConfig::GetSerializerSettings()
{
    static const VCStoreSerializerSettings settings = [] {
        VCStoreSerializerSettings built{.discriminator = currencyMember,
                                        .pageTypes = {currencyMember, {}},
                                        .packTypes = {currencyMember, {}},
                                        .converters = GetGameSpecificConverters()};
        for (const auto currency : EnumValues<Currencies::VirtualCurrencyType>()) {
            const CurrencyStoreRecords records = StoreRecordsOf(currency);
            built.pageTypes.classes.push_back(records.StorePageConfig);
            built.packTypes.classes.push_back(records.StorePackConfig);
        }
        return built;
    }();
    return settings;
}

std::vector<SubTypes> VCStoreConfig::GetGameSpecificConverters()
{
    return {{{}, {SubType::Of<VCStoreLimitedOfferPackConfig, VCStoreYatzyWelcomePackConfig>("OfferDurationHours")}}};
}

SubTypes VCStoreCurrencyConfig::ListSubTypes()
{
    return VCStoreConfig::GetSerializerSettings().pageTypes;
}

void VCStoreCurrencyConfig::OnDeserialized()
{
    std::erase_if(CurrencyPackConfigs, [](const auto& entry) { return !entry.second; });
    for (const auto& [productId, pack] : CurrencyPackConfigs)
        pack->ProductId = productId;
}

void VCStoreExtraRollsConfig::OnDeserialized()
{
    VCStoreCurrencyConfig::OnDeserialized();
    std::erase_if(WelcomePackConfigs, [](const auto& entry) { return !entry.second; });
    for (auto& [productId, pack] : WelcomePackConfigs)
        pack->ProductId = productId;
    if (WelcomePackConfigs.empty())
        return;
    if (const auto* first = dynamic_cast<const VCStoreYatzyWelcomePackConfig*>(WelcomePackConfigs.front().second.get()))
        WelcomePack = *first;
}

void VCStoreConfig::OnDeserialized()
{
    std::erase_if(CurrencyConfigs, [](const auto& entry) { return !entry.second || !IsDefined(entry.first); });
    for (const auto& [currency, page] : CurrencyConfigs)
        page->CurrencyType = currency;
}

} // namespace Vorlane::IAP::UI
