/*
 * Places the player in a region by comparing the stored codes exactly, upper case included. A
 * missing code matches nothing.
 */
#include "Runtime/Consent/GeoData.h"

#include <algorithm>
#include <array>

namespace Vorlane {

constexpr std::array EuropeanCountryCodes{"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                          "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                          "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

bool GeoData::IsEuropean() const
{
    return IsLocated &&
           std::ranges::any_of(EuropeanCountryCodes, [this](const char* code) { return CountryCode == code; });
}

bool GeoData::IsCalifornian() const
{
    // The country is tested too, since a region code has meaning just within its country.
    return IsLocated && CountryCode == "US" && RegionCode == "CA";
}

} // namespace Vorlane
