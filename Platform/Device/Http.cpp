/*
 * Sends HTTP requests as tasks that look for the answer once a frame, and turns failures into
 * responses that carry an error. Send first refuses what it cannot handle, then gives a local
 * address to the handler that ServeLocal registered for its host, or opens an Exchange and watches
 * it until it ends. Answers of both kinds go through JudgedByStatus, so a handler and a real
 * server are measured alike. The handlers and the network manager are held through PerRun.
 */
#include "Platform/Device/Http.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Waits.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

#include <future>

namespace Platform {
namespace {

constexpr qint64 largestAnswer = 32LL * 1024 * 1024;
constexpr int mostRedirects = 10;
constexpr int internalServerError = 500;

constexpr auto offlineError = "No network connection";

struct LocalHost {
    Http::LocalHandler handler;
    Http::LocalThread thread = Http::LocalThread::Main;
};

struct LocalHosts {
    std::map<QString, LocalHost> hosts;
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
    // Integer division keeps the hundreds: 204 gives 2 and succeeds, while 304 gives 3 and fails.
    // An error that is already set is kept.
    const bool isSuccess = response.status / 100 == 2;
    if (!isSuccess && response.Succeeded())
        response.error = "HTTP status " + QString::number(response.status);
    return response;
}

// Runs on the main thread or on one of its own, so it touches nothing but its arguments. The text
// of an exception becomes the body, and the error then reads "HTTP status 500".
HttpResponse Answer(const Http::LocalHandler& handler, const HttpRequest& request)
{
    try {
        return JudgedByStatus(handler(request));
    } catch (const std::exception& fault) {
        return JudgedByStatus({.status = internalServerError, .body = fault.what()});
    }
}

Task<HttpResponse> AnswerLocally(QUrl url, HttpRequest request)
{
    const auto& hosts = PerRun<LocalHosts>().hosts;
    // QUrl gives the host in lower case and the lookup is exact, so a host must be registered in
    // lower case to be found.
    const auto host = hosts.find(url.host());
    if (host == hosts.end())
        co_return Failure("Host " + url.host() + " not found");
    if (host->second.thread == Http::LocalThread::Main)
        co_return Answer(host->second.handler, request);

    // The handler and the request are copies, so that the run may end while the answer is under way.
    std::future<HttpResponse> answer = std::async(std::launch::async, Answer, host->second.handler, request);
    // A stepped frame lasts as long as its work does, so the answer comes when it would on the main thread.
    if (Clock::IsSteppedByHand())
        answer.wait();
    // A wait of zero seconds only asks whether the answer is there, so the frame is not held up.
    // After the wait above, the loop ends at once.
    while (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await NextFrame();
    co_return answer.get();
}

bool BreaksHeaderLine(const std::pair<const QString, QString>& header)
{
    // Name and value are joined so that one search covers both. A break in either would end the
    // header early and let the rest pass for a header of its own.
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
        // Set after the default content type, so that a Content-Type from the caller replaces it.
        for (const auto& [name, value] : request.headers)
            outgoing.setRawHeader(name.toUtf8(), value.toUtf8());

        auto& manager = PerRun<Network>().manager;
        reply = request.method == HttpMethod::Post ? manager.post(outgoing, request.body) : manager.get(outgoing);
    }

    // Deleting the reply aborts a transfer that is still under way. The manager owns its replies,
    // so if it goes first, the QPointer is null and the delete does nothing.
    ~Exchange() { delete reply; }
    Q_DISABLE_COPY_MOVE(Exchange)

    [[nodiscard]] bool IsFinished() const { return reply->isFinished(); }
    // The body is read only in TakeResponse, so the bytes available are all that have arrived so
    // far. Exactly 32 MiB still passes.
    [[nodiscard]] bool IsOversized() const { return reply->bytesAvailable() > largestAnswer; }

    [[nodiscard]] HttpResponse TakeResponse()
    {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
        HttpResponse response = JudgedByStatus({.status = status, .body = body});
        // From 400 on, Qt reports an error too, but the text from JudgedByStatus stays, such as
        // "HTTP status 404". Qt's text is for failures without such a status, such as a refused
        // connection.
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
    // Taken before the first wait, so that this frame counts towards the timeout.
    const double deadline = Clock::RealTime() + request.timeout;
    co_await NextFrame();

    const QUrl url(request.url);
    // Comes before the local branch, so local hosts are out of reach as well while the device is
    // offline.
    if (!Device::IsOnline())
        co_return Failure(offlineError);
    if (url.scheme() == "local")
        co_return co_await AnswerLocally(url, request);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https"))
        co_return Failure("Not an http, https or local address");
    if (std::ranges::any_of(request.headers, BreaksHeaderLine))
        co_return Failure("A header holds a line break");

    Exchange exchange(url, request);
    while (true) {
        co_await NextFrame();
        // The order matters: size comes before completion, so that a finished but oversized answer
        // is refused, and completion comes before the connection and the deadline, so that an
        // answer which has arrived is not thrown away.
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

void Http::ServeLocal(const QString& host, LocalHandler handler, LocalThread thread)
{
    // A second handler for the same host replaces the first.
    PerRun<LocalHosts>().hosts.insert_or_assign(host, LocalHost{std::move(handler), thread});
}

} // namespace Platform
