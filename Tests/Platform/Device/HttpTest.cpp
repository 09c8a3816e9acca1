#include "Platform/Device/Http.h"

#include "Platform/Device/Device.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LoopbackServer.h"

#include <QDeadlineTimer>
#include <QThread>

namespace Platform {
namespace {

class HttpTest : public Testing::EngineTest {
protected:
    /// Stepped frames outrun a real socket, so this waits by the machine's clock.
    void RunUntil(const std::function<bool()>& condition)
    {
        const QDeadlineTimer deadline(std::chrono::seconds(20));
        while (!condition()) {
            if (deadline.hasExpired())
                throw std::runtime_error("The network never got there");
            QThread::msleep(1);
            Frames(1);
        }
    }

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
    server.Answer("/subjects", 201, "créé");

    const HttpResponse response = Send({.url = server.Url("/subjects?limit=5"),
                                        .method = HttpMethod::Post,
                                        .headers = {{"ApiKey", "k"}, {"Content-Type", "application/json"}},
                                        .body = "{}"});

    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.Text(), "créé");
    ASSERT_EQ(server.Requests().size(), 1);
    const auto& request = server.Requests().front();
    EXPECT_EQ(request.method + ' ' + request.target + ' ' + request.body, "POST /subjects?limit=5 {}");
    EXPECT_EQ(request.headers.at("apikey"), "k");
    EXPECT_EQ(request.headers.at("content-type"), "application/json");
}

TEST_F(HttpTest, EveryBadAnswerIsAFailureThatKeepsTheQueryOutOfItsText)
{
    Device::Data().Write("private", "secret");
    const QByteArray privateFile = "file://" + Device::Data().PathOf("private").toUtf8();
    server.Answer("/refused", 403, "no");
    server.Answer("/loop", 302, {}, "Location: /loop?key=secret");
    server.Answer("/to-file", 302, {}, "Location: " + privateFile);
    server.AnswerRaw("/cut-short", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
    server.AnswerRaw("/garbage", "\x01\x02 nonsense\r\n\r\n");

    QStringList urls = {privateFile, "", "local://nobody/"};
    for (const QString path : {"/refused", "/loop", "/to-file", "/cut-short", "/garbage"})
        urls.append(server.Url(path + "?key=secret"));
    for (const QString& url : urls) {
        const HttpResponse response = Send({.url = url});
        EXPECT_FALSE(response.Succeeded()) << url.toStdString();
        EXPECT_FALSE((response.error + response.Text()).contains("secret")) << response.error.toStdString();
    }
    EXPECT_EQ(Send({.url = server.Url("/refused")}).status, 403);
}

TEST_F(HttpTest, FollowsARedirectButSendsNoForgedHeader)
{
    server.Answer("/old", 301, {}, "Location: /new");
    server.Answer("/new", 200, "here");

    EXPECT_EQ(Send({.url = server.Url("/old")}).Text(), "here");
    EXPECT_FALSE(Send({.url = server.Url("/new"), .headers = {{"ApiKey", "k\r\nAdmin: yes"}}}).Succeeded());
}

TEST_F(HttpTest, TimeOutCancellationAndLostNetworkEachDropTheConnection)
{
    const auto interrupted = [&](const std::function<void(const Task<HttpResponse>&)>& interrupt) {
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
    EXPECT_TRUE(task.IsRunning());
    EXPECT_EQ(Await(task).Text(), "hello");
    EXPECT_EQ(Send({.url = "local://echo/"}).error, "HTTP status 500");

    Device::SetOnline(false);
    EXPECT_FALSE(Send({.url = "local://echo/", .body = "hello"}).Succeeded());
}

} // namespace
} // namespace Platform
