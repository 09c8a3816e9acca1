/*
 * Writes the time left on an offer as short text for the packs that count down.
 */
#include "Runtime/CurrenciesStore/UI/VCStoreLimitedOfferPackBase.h"

#include "Runtime/Localization/LocalizationController.h"

namespace Vorlane::CurrenciesStore {
namespace {

QString WithLetter(int count, const char* unitKey)
{
    // The unit is the first letter of the localized word, so "Hours" becomes "h".
    return QString::number(count) + LocalizationController::GetString(unitKey).left(1).toLower();
}

} // namespace

QString GetRemainingTimeStr(TimeSpan remaining)
{
    const QString hoursAndMinutes =
        WithLetter(remaining.Hours(), "VL_Generic_Hours") + ' ' + WithLetter(remaining.Minutes(), "VL_Generic_Minutes");
    // Days replace the seconds: 26 hours and 5 minutes give "1d 2h 5m".
    if (remaining.TotalDays() > 1)
        return WithLetter(remaining.Days(), "VL_Generic_Days") + ' ' + hoursAndMinutes;
    return hoursAndMinutes + ' ' + WithLetter(remaining.Seconds(), "VL_Generic_Seconds");
}

} // namespace Vorlane::CurrenciesStore
