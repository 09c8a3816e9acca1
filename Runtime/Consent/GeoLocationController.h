#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/Consent/GeoData.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

#include <functional>

namespace Vorlane {

struct GeoLocationSettings : VorlaneSettingsBase<GeoLocationSettings> {
    static constexpr auto reference = "geoLocationSettings";

    /// The service's "/json" endpoint.
    QString url;
    QString apikey;

    RECORD_FIELDS(url, apikey)
};

/// Asks a web service once where the player is, and keeps the answer for good. Until then, each start of the app asks
/// again and all three questions are answered with no.
class GeoLocationController : public BaseService<GeoLocationController> {
public:
    static inline Event<GeoData> GeoDataFetched;

    static bool IsLocated() { return instance().data.IsLocated; }
    static bool IsEuropean() { return instance().data.IsEuropean(); }
    static bool IsCalifornian() { return instance().data.IsCalifornian(); }

    /// Sends a request of at most `timeout` real seconds, or joins the one that is under way. Failures are logged.
    static Task<> StartLocatingTask(std::function<void(const GeoData&)> onDataFetched, double timeout);

protected:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;

private:
    void LoadLocalLocation();
    void SaveLocalLocation();
    Task<> LocateAsync(double timeout);
    void OnCompleteRequest(const QString& text);
    void OnRequestFailed(const QString& error);

    GeoData data;
    Task<> LocatingTask;
};

} // namespace Vorlane
