/*
 * Sends the consent service's requests, with its key added, and logs the outcome and duration of
 * each.
 */
#include "Runtime/Bridges/Iubenda/Requests/IubendaHTTPRequest.h"

#include "Platform/Engine/Clock.h"
#include "Runtime/Bridges/Iubenda/IubendaSettings.h"
#include "Runtime/Debug/Debug.h"

namespace Vorlane::Iubenda {

void AddRequestHeaders(HttpRequest& request)
{
    request.headers["ApiKey"] = IubendaSettings::instance().ApiKey;
}

// Takes the request and callback by value, so both live on in the coroutine when the caller's own
// objects are gone.
Task<bool> Send(HttpRequest request, double timeout, std::function<void(const QString&)> onAnswer)
{
    AddRequestHeaders(request);
    request.timeout = timeout;

    const double start = Clock::RealTime();
    const HttpResponse response = co_await Http::Send(std::move(request));
    const QString seconds = Format("{0:0.00}", Clock::RealTime() - start);

    if (!response.Succeeded()) {
        Debug::LogWarning("Iubenda request result: " + response.error + " in " + seconds);
        Debug::LogError(response.error);
        // A failed request does not reach `onAnswer`; the caller learns of it only through this
        // false.
        co_return false;
    }
    Debug::LogWarning("Iubenda request result: success in " + seconds);
    // Runs before the task completes, so whoever awaits it finds the callback's work done.
    onAnswer(response.Text());
    co_return true;
}

void LogUnreadableAnswer(const std::exception& error)
{
    Debug::LogError(error.what());
}

} // namespace Vorlane::Iubenda
