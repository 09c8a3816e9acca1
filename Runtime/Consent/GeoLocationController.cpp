/*
 * Finds the player's location with one web request and stores it in a local file. Setup restores
 * the file, and initialization sends a request if that brought no location. An accepted answer is
 * put into `data`, saved and then announced through `GeoDataFetched`; a failed one is logged and
 * leaves `data` as it was, so the region questions keep answering no.
 */
#include "Runtime/Consent/GeoLocationController.h"

#include "Platform/Engine/Waits.h"
#include "Runtime/Bridges/Iubenda/WebRequestUtils.h"
#include "Runtime/Files/JsonObjectLocalFile.h"

namespace Vorlane {
namespace {

// In seconds. `InitializeInternal` awaits the request, so this bounds how long a slow service can
// hold it up.
constexpr double startUpTimeout = 1;

JsonObjectLocalFile<GeoData> GeoDataFile()
{
    return {"GeoData", true};
}

/// It holds the API key: never log it.
QString FullUrl()
{
    const auto& settings = GeoLocationSettings::instance();
    return WebRequestUtils::AddUrlParameters(settings.url + '/', {{"key", settings.apikey}});
}

} // namespace

Task<> GeoLocationController::StartLocatingTask(std::function<void(const GeoData&)> onDataFetched, double timeout)
{
    auto& self = instance();
    if (!self.LocatingTask.IsRunning()) {
        if (onDataFetched)
            GeoDataFetched.Subscribe(&self, std::move(onDataFetched));
        self.LocatingTask = self.LocateAsync(timeout);
    }
    return self.LocatingTask;
}

Task<> GeoLocationController::SetupInternal()
{
    LoadLocalLocation();
    co_return;
}

Task<> GeoLocationController::InitializeInternal()
{
    // A restored location does not raise `GeoDataFetched`; that event announces fresh answers.
    if (data.IsLocated)
        Log("GeoLocation status: restored");
    else
        co_await StartLocatingTask({}, startUpTimeout);
}

void GeoLocationController::LoadLocalLocation()
{
    try {
        if (GeoDataFile().Exists()) {
            data = GeoDataFile().Load();
            return;
        }
    } catch (const std::exception& error) {
        LogException(
            DataError(Format("Exception occured when trying to load GeoData local file json: {0}", error.what())));
    }
    // Without a readable file, the data in memory is written, so that a later start finds a file
    // to load.
    SaveLocalLocation();
}

void GeoLocationController::SaveLocalLocation()
{
    try {
        GeoDataFile().Save(data);
    } catch (const std::exception&) {
        LogWarning("GeoLocation status: kept for this run only");
    }
}

Task<> GeoLocationController::LocateAsync(double timeout)
{
    Log("GeoLocation status: researching...");
    try {
        const Task<HttpResponse> request = Http::Send(this, {.url = FullUrl()});
        // The result may be read just when the request finished in time, so this test has to come
        // first.
        if (!co_await WithTimeout(request, timeout))
            Log("timeout");
        else if (const HttpResponse response = request.Result(); response.Succeeded())
            OnCompleteRequest(response.Text());
        else
            OnRequestFailed(response.error);
    } catch (const std::exception& error) {
        LogError(Format("Exception during location process : {0}", error.what()));
    }
}

void GeoLocationController::OnCompleteRequest(const QString& text)
{
    // An exception thrown here ends in the catch block of `LocateAsync`, with `data` untouched.
    const auto answer = FromJson<GeoData>(text);
    // A location is kept for good, so an empty one would spare a European player the consent screen for ever.
    if (answer.CountryCode.value_or("").isEmpty()) {
        OnRequestFailed("The answer names no country");
        return;
    }

    Log("GeoLocation status: located");
    data = answer;
    // Must follow the assignment, which overwrites the flag with the one from the answer.
    data.IsLocated = true;
    SaveLocalLocation();
    // Raised last, so that listeners who ask `IsLocated` or `IsEuropean` already get the new
    // answer.
    GeoDataFetched.Raise(data);
}

void GeoLocationController::OnRequestFailed(const QString& error)
{
    LogError(error);
    LogError("GeoLocation status: failed to locate with error: " + error);
}

} // namespace Vorlane
