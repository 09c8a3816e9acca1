/*
 * Answers geo-location requests from the device's profile, whatever the request asks, once `Serve`
 * has registered `Locate`.
 */
#include "Platform/Services/Geo/LocalGeoService.h"

#include "Platform/Data/Json.h"
#include "Platform/Device/Device.h"
#include "Platform/Device/Http.h"

#include <QLocale>

namespace Platform::LocalGeoService {
namespace {

constexpr int statusOk = 200;
constexpr int statusNotFound = 404;

HttpResponse Locate(const HttpRequest& /*request*/)
{
    const DeviceProfile& device = Device::Profile();
    if (device.country.isEmpty())
        return {.status = statusNotFound};

    // The profile holds only codes, so Qt supplies the English name: "DE" gives "Germany". The
    // region is passed on as it is, even when empty.
    const std::map<QString, QString> place{
        {"country_name", QLocale::territoryToString(QLocale::codeToTerritory(device.country))},
        {"country_code", device.country},
        {"region_code", device.region},
    };
    return {.status = statusOk, .body = ToJson(place).toUtf8()};
}

} // namespace

void Serve()
{
    Http::ServeLocal("geo", Locate);
}

} // namespace Platform::LocalGeoService
