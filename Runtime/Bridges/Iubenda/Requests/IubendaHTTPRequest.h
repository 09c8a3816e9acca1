#pragma once

#include "Platform/Data/Json.h"
#include "Runtime/Bridges/Iubenda/WebRequestUtils.h"

namespace Vorlane::Iubenda {

/// Every request, whatever its kind, carries the service's API key.
void AddRequestHeaders(HttpRequest& request);
/// Sends a request with the headers above, logs how it went, and hands the text of a successful answer to `onAnswer`.
Task<bool> Send(HttpRequest request, double timeout, std::function<void(const QString&)> onAnswer);
void LogUnreadableAnswer(const std::exception& error);

/// One request to the consent service, whose answer is a `T`.
template <class T>
class IubendaHTTPRequest {
public:
    /// Receives none when the service succeeded but its answer is no `T`.
    using Callback = std::function<void(const std::optional<T>&)>;

    IubendaHTTPRequest(RequestType type, const QString& url, const WebRequestOptions& options, Callback callback)
        : request(WebRequestUtils::CreateRequest(type, url, options)), RequestComplete(std::move(callback))
    {
    }

    /// True when the service answered with success. A `timeout` of 0 waits for ever.
    Task<bool> SendAsync(double timeout) const
    {
        return Send(request, timeout, std::bind_front(&OnCompleteRequest, RequestComplete));
    }

private:
    static void OnCompleteRequest(const Callback& callback, const QString& text)
    {
        std::optional<T> answer;
        try {
            answer = FromJson<std::optional<T>>(text);
        } catch (const std::exception& error) {
            LogUnreadableAnswer(error);
        }
        if (callback)
            callback(answer);
    }

    HttpRequest request;
    Callback RequestComplete;
};

template <class T, RequestType Type>
struct IubendaHTTPRequestOfType : IubendaHTTPRequest<T> {
    IubendaHTTPRequestOfType(const QString& url, const WebRequestOptions& options,
                             IubendaHTTPRequest<T>::Callback callback = nullptr)
        : IubendaHTTPRequest<T>(Type, url, options, std::move(callback))
    {
    }
};

template <class T>
using IubendaHTTPRequestGet = IubendaHTTPRequestOfType<T, RequestType::GET>;
template <class T>
using IubendaHTTPRequestPost = IubendaHTTPRequestOfType<T, RequestType::POST>;

} // namespace Vorlane::Iubenda
