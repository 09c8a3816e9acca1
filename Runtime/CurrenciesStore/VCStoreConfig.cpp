/*
 * Decides which record class stands for each page, pack and limited offer of the currency store,
 * and tidies the records once they are read. A currency names its classes in a table; those are
 * matched against the classes that the store can make and gathered once in shared settings, which
 * the sub-type lists of pages and packs are taken from. Limited offers have a list of their own.
 * After reading, null entries are dropped before the keys are copied into the records, because the
 * copying dereferences each entry.
 */
#include "Runtime/CurrenciesStore/VCStoreConfig.h"

#include "Platform/Data/DataError.h"
#include "Platform/Data/EnumNames.h"
#include "Platform/Data/Shape.h"
#include "Runtime/Misc/Extensions/ExtensionMethods.h"

#include <array>
#include <stdexcept>
#include <typeindex>

namespace Vorlane::Currencies {

// The argument only selects this overload by its type; its value is ignored and the rows of all
// currencies come back. The table is static, so the returned span stays valid.
std::span<const ExtensionMethods::TypeValue<VirtualCurrencyType>> TypeValuesOf(VirtualCurrencyType /*type*/)
{
    using Type = ExtensionMethods::TypeValue<VirtualCurrencyType>;
    using enum VirtualCurrencyType;
    using namespace IAP::UI;
    static const std::array types{
        Type{GEMS, "StorePageConfig", &typeid(VCStoreGemsConfig)},
        Type{GEMS, "StorePackConfig", &typeid(VCStoreGemPackConfig)},
        Type{EXTRA_ROLL, "StorePageConfig", &typeid(VCStoreExtraRollsConfig)},
        Type{EXTRA_ROLL, "StorePackConfig", &typeid(VCStoreExtraRollPackConfig)},
    };
    return types;
}

} // namespace Vorlane::Currencies

namespace Vorlane::IAP::UI {

namespace {

constexpr auto currencyMember = "Currency";

/// The record of `Base` that the currency names under `key`, among those that the store can make.
template <class Base, std::derived_from<Base>... Records>
SubType RecordOf(Currencies::VirtualCurrencyType currency, const QString& key)
{
    const std::optional<std::type_index> named = ExtensionMethods::GetTypeValue(currency, key);
    // The fold tries each class in `Records`. For GEMS and "StorePageConfig" the table gives
    // VCStoreGemsConfig, which matches the first page class. An empty `named` equals none of them,
    // so a missing row and a class outside the list both end in the error below.
    std::optional<SubType> record;
    ((named == std::type_index(typeid(Records)) ? void(record = SubType::Of<Base, Records>(currency)) : void()), ...);
    if (!record)
        throw DataError("The currency " + ToString(currency) + " names no store record under " + key);
    return *record;
}

} // namespace

CurrencyStoreRecords StoreRecordsOf(Currencies::VirtualCurrencyType currency)
{
    return {RecordOf<VCStoreCurrencyConfig, VCStoreGemsConfig, VCStoreExtraRollsConfig>(currency, "StorePageConfig"),
            RecordOf<VCStorePackConfig, VCStoreGemPackConfig, VCStoreExtraRollPackConfig>(currency, "StorePackConfig")};
}

SubTypes VCStoreLimitedOfferPackConfigConverter::ReadTypes()
{
    SubTypes types;
    for (const SubTypes& converter : VCStoreConfig::GetSerializerSettings().converters)
        types.classes.insert(types.classes.end(), converter.classes.begin(), converter.classes.end());
    // The plain welcome pack goes last, behind the game's own entries. Unlike the game's entry, it
    // is made without a member name.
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
    // A currency without both records makes the initializer throw. The static then stays unset,
    // and the next call builds it again. A new currency therefore needs its two table rows and its
    // classes in `StoreRecordsOf`.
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
    // This method hides the base one instead of overriding it, so the base step has to be called
    // by hand.
    VCStoreCurrencyConfig::OnDeserialized();
    std::erase_if(WelcomePackConfigs, [](const auto& entry) { return !entry.second; });
    for (auto& [productId, pack] : WelcomePackConfigs)
        pack->ProductId = productId;
    if (WelcomePackConfigs.empty())
        return;
    // Copied only after the ids are set, so that the copy carries its ProductId. If the first
    // entry is of another class, WelcomePack is left untouched.
    if (const auto* first = dynamic_cast<const VCStoreYatzyWelcomePackConfig*>(WelcomePackConfigs.front().second.get()))
        WelcomePack = *first;
}

void VCStoreConfig::OnDeserialized()
{
    // A page keyed by a value that the enum does not define is dropped along with the null ones.
    std::erase_if(CurrencyConfigs, [](const auto& entry) { return !entry.second || !IsDefined(entry.first); });
    for (const auto& [currency, page] : CurrencyConfigs)
        page->CurrencyType = currency;
}

} // namespace Vorlane::IAP::UI
