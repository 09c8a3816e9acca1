#include "Runtime/CurrenciesStore/VCStoreConfig.h"

#include "Platform/Data/Shape.h"

namespace Vorlane::IAP::UI {

SubTypes VCStoreCurrencyConfig::ListSubTypes()
{
    using enum Currencies::VirtualCurrencyType;
    return {"Currency",
            {SubType::Of<VCStoreCurrencyConfig, VCStoreGemsConfig>(GEMS),
             SubType::Of<VCStoreCurrencyConfig, VCStoreExtraRollsConfig>(EXTRA_ROLL)}};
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
    for (auto& [productId, pack] : WelcomePackConfigs)
        pack.ProductId = productId;
    if (!WelcomePackConfigs.empty())
        WelcomePack = WelcomePackConfigs.front().second;
}

void VCStoreConfig::OnDeserialized()
{
    std::erase_if(CurrencyConfigs, [](const auto& entry) { return !entry.second || !IsDefined(entry.first); });
    for (const auto& [currency, page] : CurrencyConfigs)
        page->CurrencyType = currency;
}

} // namespace Vorlane::IAP::UI
