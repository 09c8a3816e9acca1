/*
 * Ties packs to their lists of classes and works out from the time since install whether a limited
 * offer is showing.
 */
#include "Runtime/CurrenciesStore/VCStorePackConfig.h"

#include "Platform/Data/Shape.h"
#include "Runtime/Currencies/VirtualCurrencyType.h"
#include "Runtime/CurrenciesStore/VCStoreConfig.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane::IAP::UI {

SubTypes VCStorePackConfig::ListSubTypes()
{
    return VCStoreConfig::GetSerializerSettings().packTypes;
}

SubTypes VCStoreLimitedOfferPackConfig::ListSubTypes()
{
    return VCStoreLimitedOfferPackConfigConverter::ReadTypes();
}

bool VCStoreLimitedOfferPackConfig::IsAvailable() const
{
    return GetRemainingDuration() > TimeSpan();
}

TimeSpan VCStoreLimitedOfferPackConfig::GetRemainingDuration() const
{
    // A cycle of zero length would make the remainder below divide by zero.
    if (OfferCycleDurationHours() <= 0)
        return {};
    const TimeSpan elapsed = DateTime::UtcNow() - UserData::userStats().GetInstallDateTimeUTC();
    const TimeSpan cycle = TimeSpan::FromHours(OfferCycleDurationHours());
    // With 24 hours on and 48 off, the cycle is 72. At 80 hours, 80 % 72 = 8, so 16 hours remain;
    // at 30 hours the result is -6.
    return TimeSpan::FromHours(OfferDurationHours) - TimeSpan::FromTicks(elapsed.Ticks() % cycle.Ticks());
}

} // namespace Vorlane::IAP::UI
