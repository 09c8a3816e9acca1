#pragma once

#include "Platform/Data/Record.h"

#include <QLocale>

namespace Vorlane {

/// Where the player is, in the form in which the geo-location service answers.
struct GeoData {
    QString Country;
    /// ISO 3166-1, two letters.
    QString CountryCode;
    QString Region;
    QString RegionCode;
    QString ContinentCode;
    /// Set by the app once it has accepted an answer.
    bool IsLocated = false;

    /// In the European Union or the United Kingdom.
    bool IsEuropean() const;
    bool IsCalifornian() const;
    QLocale::Territory GetRegionInfo() const { return QLocale::codeToTerritory(CountryCode); }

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
