#include "Platform/Device/Http.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Waits.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

namespace Platform {
namespace {

constexpr qint64 largestAnswer = 32LL * 1024 * 1024;
constexpr int mostRedirects = 10;
constexpr int internalServerError = 500;

constexpr auto offlineError = "No network connection";

struct LocalHosts {
    std::map<QString, Http::LocalHandler> handlers;
};

struct Network {
    QNetworkAccessManager manager;
};

HttpResponse Failure(const QString& error)
{
    return {.error = error};
}

HttpResponse JudgedByStatus(HttpResponse response)
{
    const bool isSuccess = response.status / 100 == 2;
    if (!isSuccess && response.Succeeded())
        response.error = "HTTP status " + QString::number(response.status);
    return response;
}

HttpResponse AnswerLocally(const QUrl& url, const HttpRequest& request)
{
    const auto& handlers = PerRun<LocalHosts>().handlers;
    const auto handler = handlers.find(url.host());
    if (handler == handlers.end())
        return Failure("Host " + url.host() + " not found");
    try {
        return JudgedByStatus(handler->second(request));
    } catch (const std::exception& fault) {
        return JudgedByStatus({.status = internalServerError, .body = fault.what()});
    }
}

bool BreaksHeaderLine(const std::pair<const QString, QString>& header)
{
    const QString line = header.first + header.second;
    return line.contains('\r') || line.contains('\n');
}

/// One request on the network, dropped when this object goes.
class Exchange {
public:
    Exchange(const QUrl& url, const HttpRequest& request)
    {
        QNetworkRequest outgoing(url);
        outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        outgoing.setMaximumRedirectsAllowed(mostRedirects);
        if (request.method == HttpMethod::Post)
            outgoing.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
        for (const auto& [name, value] : request.headers)
            outgoing.setRawHeader(name.toUtf8(), value.toUtf8());

        auto& manager = PerRun<Network>().manager;
        reply = request.method == HttpMethod::Post ? manager.post(outgoing, request.body) : manager.get(outgoing);
    }

    ~Exchange() { delete reply; }
    Q_DISABLE_COPY_MOVE(Exchange)

    [[nodiscard]] bool IsFinished() const { return reply->isFinished(); }
    [[nodiscard]] bool IsOversized() const { return reply->bytesAvailable() > largestAnswer; }

    [[nodiscard]] HttpResponse TakeResponse()
    {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
        HttpResponse response = JudgedByStatus({.status = status, .body = body});
        const bool isStatusTheFault = status >= 400;
        // Qt's text quotes the address, whose query may hold a key.
        if (reply->error() != QNetworkReply::NoError && !isStatusTheFault)
            response.error = reply->errorString().replace(reply->url().toString(), reply->url().host());
        return response;
    }

private:
    QPointer<QNetworkReply> reply;
};

} // namespace

Task<HttpResponse> Http::Send(QObject* /*owner*/, HttpRequest request)
{
    const double deadline = Clock::RealTime() + request.timeout;
    co_await NextFrame();

    const QUrl url(request.url);
    if (!Device::IsOnline())
        co_return Failure(offlineError);
    if (url.scheme() == "local")
        co_return AnswerLocally(url, request);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https"))
        co_return Failure("Not an http, https or local address");
    if (std::ranges::any_of(request.headers, BreaksHeaderLine))
        co_return Failure("A header holds a line break");

    Exchange exchange(url, request);
    while (true) {
        co_await NextFrame();
        if (exchange.IsOversized())
            co_return Failure("The answer is too large");
        if (exchange.IsFinished())
            co_return exchange.TakeResponse();
        if (!Device::IsOnline())
            co_return Failure(offlineError);
        if (request.timeout > 0 && Clock::RealTime() >= deadline)
            co_return Failure("Request timeout");
    }
}

Task<HttpResponse> Http::Send(HttpRequest request)
{
    return Send(nullptr, std::move(request));
}

void Http::ServeLocal(const QString& host, LocalHandler handler)
{
    PerRun<LocalHosts>().handlers.insert_or_assign(host, std::move(handler));
}

} // namespace Platform
