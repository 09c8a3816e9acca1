/*
 * Checks that Qt's messages reach the listeners of Log::Written on the main thread. One raised
 * there is delivered before the call returns, while those from a worker wait until the main thread
 * processes its events, and keep their order.
 */
#include "Platform/Engine/Log.h"

#include "Platform/Engine/PerRun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <gmock/gmock.h>

#include <thread>

namespace Platform {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Pair;

TEST(QtMessages, ReachTheListenersOnTheMainThreadWhereverTheyAreRaised)
{
    std::vector<std::pair<Log::Level, QString>> lines;
    std::vector<QThread*> threads;
    Log::Written.Subscribe(AppOwner(), [&](Log::Level level, const QString& text) {
        lines.emplace_back(level, text);
        threads.push_back(QThread::currentThread());
    });
    Log::CaptureQtMessages();

    qWarning("on the main thread");
    EXPECT_THAT(lines, ElementsAre(Pair(Log::Level::Warning, "on the main thread")));

    std::thread([] {
        qWarning("from a worker");
        qCritical("worse from a worker");
    }).join();
    // The worker is done, but joining it runs no events, so its two lines have not been delivered
    // yet.
    EXPECT_EQ(lines.size(), 1U);
    // Stops as soon as all three lines are there; the five seconds only bound a delivery that
    // fails.
    for (const QDeadlineTimer deadline(std::chrono::seconds(5)); lines.size() < 3 && !deadline.hasExpired();)
        QCoreApplication::processEvents();

    EXPECT_THAT(lines,
                ElementsAre(Pair(Log::Level::Warning, "on the main thread"), Pair(Log::Level::Warning, "from a worker"),
                            Pair(Log::Level::Error, "worse from a worker")));
    EXPECT_THAT(threads, Each(QCoreApplication::instance()->thread()));
}

} // namespace
} // namespace Platform
