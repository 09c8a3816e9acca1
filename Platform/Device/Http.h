#pragma once

#include "Platform/Engine/Task.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>

namespace Platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    /// An http, https or local address.
    QString url;
    HttpMethod method = HttpMethod::Get;
    std::map<QString, QString> headers = {};
    QByteArray body = {};
    /// Real seconds that the whole exchange may take; 0 or less waits for ever.
    double timeout = 0;
};

struct HttpResponse {
    /// 0 when no server answered.
    int status = 0;
    QByteArray body = {};
    /// Why the request failed, be it the connection or an error status; empty on success.
    QString error = {};

    [[nodiscard]] bool Succeeded() const { return error.isEmpty(); }
    [[nodiscard]] QString Text() const { return QString::fromUtf8(body); }
};

/// The HTTP client. It verifies certificates, and follows redirects to http(s) only and never from https to http.
class Http {
public:
    /// Answers on a later frame. Every failure, being offline included, is a response and not an exception.
    /// Cancelling the task, or destroying `owner`, drops the connection.
    static Task<HttpResponse> Send(QObject* owner, HttpRequest request);
    static Task<HttpResponse> Send(HttpRequest request);

    /// Sets the status and the body of the answer; an exception becomes status 500.
    using LocalHandler = std::function<HttpResponse(const HttpRequest&)>;

    /// Where a local handler runs. One that reads nothing but its request and files may answer on a thread of its own,
    /// as a server would, so that slow work does not hold up the frames.
    enum class LocalThread { Main, Background };

    /// For the rest of the run, `handler` answers "local://<host>/..." in this process.
    static void ServeLocal(const QString& host, LocalHandler handler, LocalThread thread = LocalThread::Main);
};

} // namespace Platform
