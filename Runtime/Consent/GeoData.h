#pragma once

#include "Platform/Data/Record.h"

#include <QLocale>

#include <optional>

namespace Vorlane {

/// Where the player is, in the form in which the geo-location service answers. Each text is none until an answer
/// gives it; files of older builds hold "" instead.
struct GeoData {
    std::optional<QString> Country;
    /// ISO 3166-1, two letters.
    std::optional<QString> CountryCode;
    std::optional<QString> Region;
    std::optional<QString> RegionCode;
    std::optional<QString> ContinentCode;
    /// Set by the app once it has accepted an answer.
    bool IsLocated = false;

    /// In the European Union or the United Kingdom.
    bool IsEuropean() const;
    bool IsCalifornian() const;
    QLocale::Territory GetRegionInfo() const { return QLocale::codeToTerritory(CountryCode.value_or("")); }

    void ListFields(auto& fields)
    {
        fields("country_name", Country);
        fields("country_code", CountryCode);
        fields("region", Region);
        fields("region_code", RegionCode);
        fields("continent_code", ContinentCode);
        fields("located", IsLocated);
    }
};

} // namespace Vorlane
