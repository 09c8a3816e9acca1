#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpServer>

#include <map>
#include <vector>

namespace Platform {

/// A real HTTP server on a free loopback port. It runs on Qt's event loop, so it answers while frames are stepped.
class LoopbackServer {
public:
    struct Request {
        QByteArray method;
        /// The path with its query.
        QByteArray target;
        /// By lower-case name.
        std::map<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    LoopbackServer();

    [[nodiscard]] QString Url(const QString& path) const;

    /// Sets the answer to a path, whatever the query. A request for a path without one is left waiting.
    void Answer(const QByteArray& path, int status, const QByteArray& body = {}, const QByteArray& header = {});
    /// Sends exactly these bytes and hangs up.
    void AnswerRaw(const QByteArray& path, const QByteArray& bytes);

    [[nodiscard]] const std::vector<Request>& Requests() const { return requests; }
    [[nodiscard]] int OpenConnections() const;

private:
    void Receive(QTcpSocket& socket);

    std::map<QByteArray, QByteArray> answers;
    std::vector<Request> requests;
    QTcpServer server;
};

} // namespace Platform
