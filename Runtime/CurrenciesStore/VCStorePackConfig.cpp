#include "Runtime/CurrenciesStore/VCStorePackConfig.h"

#include "Platform/Data/Shape.h"
#include "Runtime/Currencies/VirtualCurrencyType.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane::IAP::UI {

SubTypes VCStorePackConfig::ListSubTypes()
{
    using enum Currencies::VirtualCurrencyType;
    return {"Currency",
            {SubType::Of<VCStorePackConfig, VCStoreGemPackConfig>(GEMS),
             SubType::Of<VCStorePackConfig, VCStoreExtraRollPackConfig>(EXTRA_ROLL)}};
}

bool VCStoreLimitedOfferPackConfig::IsAvailable() const
{
    return GetRemainingDuration() > TimeSpan();
}

TimeSpan VCStoreLimitedOfferPackConfig::GetRemainingDuration() const
{
    if (OfferCycleDurationHours() <= 0)
        return {};
    const TimeSpan elapsed = DateTime::UtcNow() - UserData::userStats().GetInstallDateTimeUTC();
    const TimeSpan cycle = TimeSpan::FromHours(OfferCycleDurationHours());
    return TimeSpan::FromHours(OfferDurationHours) - TimeSpan::FromTicks(elapsed.Ticks() % cycle.Ticks());
}

} // namespace Vorlane::IAP::UI
