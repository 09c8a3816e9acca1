/*
 * Answers HTTP requests on the loopback interface from a table of prepared bytes, keyed by path.
 * Incoming data leads to `Receive`, which lets `Parse` try what has arrived so far, and records
 * and answers the request once it is whole. It all hangs on Qt signals, so nothing is accepted or
 * answered unless the event loop runs.
 */
#include "Tests/Support/LoopbackServer.h"

#include <QTcpSocket>

#include <optional>

namespace Platform {
namespace {

/// None while a part of the request is still on its way.
std::optional<LoopbackServer::Request> Parse(const QByteArray& bytes)
{
    const QByteArray blankLine = "\r\n\r\n";
    const qsizetype headSize = bytes.indexOf(blankLine);
    if (headSize < 0)
        return std::nullopt;

    QByteArrayList lines = bytes.first(headSize).split('\n');
    const QByteArrayList firstLine = lines.takeFirst().split(' ');
    LoopbackServer::Request request{
        .method = firstLine.value(0), .target = firstLine.value(1), .body = bytes.sliced(headSize + blankLine.size())};
    // Splitting at the line feed leaves a carriage return at the end of a line; `trimmed` takes it
    // off the value along with the space after the colon.
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        request.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    // With a length of 10 and 4 bytes of body so far, the request is not whole yet. Without the
    // header it counts as whole at the blank line.
    const auto length = request.headers.find("content-length");
    if (length != request.headers.end() && request.body.size() < length->second.toInt())
        return std::nullopt;
    return request;
}

} // namespace

LoopbackServer::LoopbackServer()
{
    if (!server.listen(QHostAddress::LocalHost))
        throw std::runtime_error(server.errorString().toStdString());
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Receive(*socket); });
    });
}

QString LoopbackServer::Url(const QString& path) const
{
    return "http://127.0.0.1:" + QString::number(server.serverPort()) + path;
}

void LoopbackServer::Answer(const QByteArray& path, int status, const QByteArray& body, const QByteArray& header)
{
    QByteArrayList head = {"HTTP/1.1 " + QByteArray::number(status) + " Status", "Connection: close",
                           "Content-Length: " + QByteArray::number(body.size())};
    if (!header.isEmpty())
        head.append(header);
    AnswerRaw(path, head.join("\r\n") + "\r\n\r\n" + body);
}

void LoopbackServer::AnswerRaw(const QByteArray& path, const QByteArray& bytes)
{
    answers[path] = bytes;
}

int LoopbackServer::OpenConnections() const
{
    return static_cast<int>(
        std::ranges::count(server.findChildren<QTcpSocket*>(), QTcpSocket::ConnectedState, &QTcpSocket::state));
}

void LoopbackServer::Receive(QTcpSocket& socket)
{
    // Peeking leaves the bytes in the socket, so the next `readyRead` sees an incomplete request
    // again from its beginning.
    const auto request = Parse(socket.peek(socket.bytesAvailable()));
    if (!request)
        return;
    socket.readAll();
    requests.push_back(*request);
    // A target of "/a?x=1" finds the answer for "/a", while the recorded request keeps the query.
    if (const auto answer = answers.find(request->target.split('?').first()); answer != answers.end()) {
        socket.write(answer->second);
        socket.disconnectFromHost();
    }
}

} // namespace Platform
