#include "Platform/Device/Http.h"

#include "Platform/Device/Device.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LoopbackServer.h"

#include <QDeadlineTimer>
#include <QSslKey>
#include <QSslServer>
#include <QThread>

#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstring>

namespace Platform {
namespace {

// The release function is part of the type, as in Owned<BIO, BIO_free>, so a holder is made from
// the bare pointer alone and needs no deleter passed along.
template <class T, auto free>
using Owned = std::unique_ptr<T, decltype([](T* held) { free(held); })>;

// Lets an OpenSSL writer fill a buffer in memory and returns what it wrote. The bytes must be
// copied into the QByteArray, since BIO_get_mem_data only lends a pointer into the buffer, which
// goes with bio on return.
QByteArray Pem(const std::function<void(BIO*)>& write)
{
    const Owned<BIO, BIO_free> bio(BIO_new(BIO_s_mem()));
    write(bio.get());
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return {data, static_cast<qsizetype>(size)};
}

/// A loopback server with a certificate that it signed itself, so no client should trust it. It answers whoever
/// does.
class UntrustedServer {
public:
    UntrustedServer()
    {
        const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
        const Owned<X509, X509_free> certificate(X509_new());
        // The fields have to be complete before X509_sign below, because the signature covers
        // them: a change made after it would leave a certificate that does not match its own
        // signature.
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
        // Both offsets are seconds from now: the certificate holds from this moment for an hour,
        // so its dates give a client no reason to refuse it.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        X509_NAME* name = X509_get_subject_name(certificate.get());
        const auto host = reinterpret_cast<const unsigned char*>("127.0.0.1");
        // The first -1 lets OpenSSL measure the text up to its terminating null, the second
        // appends the entry at the end of the name.
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
        // Issuer and subject are the same name and the key signs its own public half, which is
        // what makes the certificate self-signed.
        X509_set_issuer_name(certificate.get(), name);
        X509_sign(certificate.get(), key.get(), EVP_sha256());

        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(
            QSslCertificate(Pem([&](BIO* bio) { PEM_write_bio_X509(bio, certificate.get()); })));
        // This must be the private half of the key in the certificate, and the algorithm named
        // must fit it: the key was generated on an elliptic curve, hence Ec.
        configuration.setPrivateKey(QSslKey(
            Pem([&](BIO* bio) { PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr); }),
            QSsl::Ec));
        server.setSslConfiguration(configuration);
        // Counts a handshake as it starts, whatever the client then makes of the certificate. That
        // lets a test tell a refusal from a connection that was never tried.
        QObject::connect(&server, &QSslServer::startedEncryptionHandshake, [this] { ++handshakes; });
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [this] {
            // Takes whatever connections are waiting until the server returns null.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                // The first bytes to arrive count as the whole request and are not parsed. The
                // answer is complete, four bytes as announced, so a client that accepted the
                // certificate would report a success and fail the test.
                QObject::connect(socket, &QTcpSocket::readyRead, [socket] {
                    socket->readAll();
                    socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 4\r\n\r\nread");
                    socket->disconnectFromHost();
                });
            }
        });
        // No port is given, so the system picks a free one, and Url() reads it back. The address
        // there is the one the certificate names.
        if (!server.listen(QHostAddress::LocalHost))
            throw std::runtime_error(server.errorString().toStdString());
    }

    [[nodiscard]] QString Url() const { return "https://127.0.0.1:" + QString::number(server.serverPort()) + "/"; }

    int handshakes = 0;

private:
    QSslServer server;
};

class HttpTest : public Testing::EngineTest {
protected:
    /// Stepped frames outrun a real socket, so this waits by the machine's clock.
    void RunUntil(const std::function<bool()>& condition)
    {
        // Bounds a wait that might otherwise hang: after 20 real seconds the throw fails the test,
        // however many frames were stepped.
        const QDeadlineTimer deadline(std::chrono::seconds(20));
        while (!condition()) {
            if (deadline.hasExpired())
                throw std::runtime_error("The network never got there");
            QThread::msleep(1);
            Frames(1);
        }
    }

    // Returns once the request has ended, well or badly. A failure comes back as a response with
    // its error set, not as an exception, so the tests can look at both in the same way.
    HttpResponse Send(const HttpRequest& request)
    {
        const Task<HttpResponse> task = Http::Send(request);
        RunUntil([&] { return !task.IsRunning(); });
        return task.Result();
    }

    LoopbackServer server;
};

TEST_F(HttpTest, PostsHeadersAndBodyAndReadsTheAnswer)
{
    // Answers are found by path alone: this one also serves /subjects?limit=5. The accents show
    // whether the body is decoded as UTF-8, and 201 whether a success other than 200 counts.
    server.Answer("/subjects", 201, "créé");

    const HttpResponse response = Send({.url = server.Url("/subjects?limit=5"),
                                        .method = HttpMethod::Post,
                                        .headers = {{"ApiKey", "k"}, {"Content-Type", "application/json"}},
                                        .body = "{}"});

    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.Text(), "créé");
    // Stops the test here if nothing arrived, since front() of an empty list is undefined.
    ASSERT_EQ(server.Requests().size(), 1);
    const auto& request = server.Requests().front();
    EXPECT_EQ(request.method + ' ' + request.target + ' ' + request.body, "POST /subjects?limit=5 {}");
    // The server keeps header names in lower case, so "ApiKey" is looked up as "apikey"; the
    // values keep their case.
    EXPECT_EQ(request.headers.at("apikey"), "k");
    EXPECT_EQ(request.headers.at("content-type"), "application/json");
}

TEST_F(HttpTest, EveryBadAnswerIsAFailureThatKeepsTheQueryOutOfItsText)
{
    // The file's content and the query of the addresses hold the same word, so one search finds
    // either of them in a response.
    Device::Data().Write("private", "secret");
    const QByteArray privateFile = "file://" + Device::Data().PathOf("private").toUtf8();
    server.Answer("/refused", 403, "no");
    // Leads back to itself, so following it can only end by giving up.
    server.Answer("/loop", 302, {}, "Location: /loop?key=secret");
    server.Answer("/to-file", 302, {}, "Location: " + privateFile);
    // Announces 100 bytes and delivers 4.
    server.AnswerRaw("/cut-short", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
    server.AnswerRaw("/garbage", "\x01\x02 nonsense\r\n\r\n");

    // These three name no address on the server: a file on the device, nothing at all, and a local
    // host for which no handler was given.
    QStringList urls = {privateFile, "", "local://nobody/"};
    for (const QString path : {"/refused", "/loop", "/to-file", "/cut-short", "/garbage"})
        urls.append(server.Url(path + "?key=secret"));
    for (const QString& url : urls) {
        const HttpResponse response = Send({.url = url});
        EXPECT_FALSE(response.Succeeded()) << url.toStdString();
        EXPECT_FALSE((response.error + response.Text()).contains("secret")) << response.error.toStdString();
    }
    // A refusal by the server still tells its status, although it is a failure.
    EXPECT_EQ(Send({.url = server.Url("/refused")}).status, 403);
}

TEST_F(HttpTest, FollowsARedirectButSendsNoForgedHeader)
{
    server.Answer("/old", 301, {}, "Location: /new");
    server.Answer("/new", 200, "here");

    EXPECT_EQ(Send({.url = server.Url("/old")}).Text(), "here");
    // Written out as it is, the value would end its line and add a second header, "Admin: yes".
    // The request has to fail even though /new answers 200.
    EXPECT_FALSE(Send({.url = server.Url("/new"), .headers = {{"ApiKey", "k\r\nAdmin: yes"}}}).Succeeded());
}

TEST_F(HttpTest, RefusesAServerWhoseCertificateNobodyVouchesFor)
{
    UntrustedServer untrusted;

    const HttpResponse response = Send({.url = untrusted.Url()});

    // The client did reach the server, so the failure below comes from the certificate and not
    // from a missing connection.
    EXPECT_EQ(untrusted.handshakes, 1);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_THAT(response.error.toStdString(), testing::HasSubstr("certificate"));
}

TEST_F(HttpTest, TimeOutCancellationAndLostNetworkEachDropTheConnection)
{
    // Starts a request that gets no answer, waits until the server has received it, and only then
    // interrupts it. One frame later the task must have ended, and the server must see its
    // connection close. The ended task is returned for a look at how it ended.
    const auto interrupted = [&](const std::function<void(const Task<HttpResponse>&)>& interrupt) {
        // Requests add up over the three calls, so each call waits for one more than there were
        // before.
        const std::size_t earlier = server.Requests().size();
        const Task<HttpResponse> task = Http::Send({.url = server.Url("/silent"), .timeout = 60});
        RunUntil([&] { return server.Requests().size() > earlier; });
        interrupt(task);
        Frames(1);
        EXPECT_FALSE(task.IsRunning());
        RunUntil([&] { return server.OpenConnections() == 0; });
        return task;
    };

    EXPECT_EQ(interrupted([&](const auto&) { Wait(60); }).Result().error, "Request timeout");
    EXPECT_TRUE(interrupted([](const auto& task) { task.Cancel(); }).IsCancelled());
    // Comes last because the device stays offline from here on, and the other two need the
    // network.
    EXPECT_EQ(interrupted([](const auto&) { Device::SetOnline(false); }).Result().error, "No network connection");
}

TEST_F(HttpTest, LocalHostAnswersOnALaterFrameAndOnlyOnline)
{
    Http::ServeLocal("echo", [](const HttpRequest& request) -> HttpResponse {
        if (request.body.isEmpty())
            throw std::runtime_error("nothing to echo");
        return {.status = 200, .body = request.body};
    });

    const Task<HttpResponse> task = Http::Send({.url = "local://echo/", .body = "hello"});
    // Even a handler in the same process does not answer within the call to Send, so a caller can
    // rely on having the task before its result.
    EXPECT_TRUE(task.IsRunning());
    EXPECT_EQ(Await(task).Text(), "hello");
    // The empty body makes the handler throw. The caller sees that as status 500, without the
    // handler's own message.
    EXPECT_EQ(Send({.url = "local://echo/"}).error, "HTTP status 500");

    Device::SetOnline(false);
    EXPECT_FALSE(Send({.url = "local://echo/", .body = "hello"}).Succeeded());
}

TEST_F(HttpTest, ABackgroundHostAnswersFromAnotherThread)
{
    Http::ServeLocal(
        "worker",
        [](const HttpRequest& request) -> HttpResponse {
            // Throwing keeps the body from being echoed, so a handler run on the main thread fails
            // the comparison with "hello" below.
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                throw std::runtime_error("answered on the main thread");
            return {.status = 200, .body = request.body};
        },
        Http::LocalThread::Background);

    const Task<HttpResponse> task = Http::Send({.url = "local://worker/", .body = "hello"});
    EXPECT_TRUE(task.IsRunning());
    EXPECT_EQ(Await(task).Text(), "hello");
}

} // namespace
} // namespace Platform
