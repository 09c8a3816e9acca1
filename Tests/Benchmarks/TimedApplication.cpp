#include "Tests/Benchmarks/TimedApplication.h"

#include "Platform/Engine/Clock.h"

#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <iostream>

namespace Testing {

using Milliseconds = std::chrono::duration<double, std::milli>;

void TimedApplication::Follow(std::function<void()> script)
{
    QTimer::singleShot(0, this, [this, script = std::move(script)] {
        const QScopedValueRollback timing(isTiming, true);
        try {
            script();
            exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            exit(EXIT_FAILURE);
        }
    });
}

void TimedApplication::Wait(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(qRound(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

std::vector<double> TimedApplication::TakeFrames()
{
    std::vector<double> frames;
    for (const auto& [frame, milliseconds] : std::exchange(millisecondsByFrame, {}))
        frames.push_back(milliseconds);
    std::ranges::sort(frames);
    return frames;
}

bool TimedApplication::notify(QObject* receiver, QEvent* event)
{
    if (QThread::currentThread() != thread() || !isTiming)
        return QGuiApplication::notify(receiver, event);

    // The events that this one sends are a part of it.
    const QScopedValueRollback timing(isTiming, false);
    const auto start = std::chrono::steady_clock::now();
    const bool handled = QGuiApplication::notify(receiver, event);
    millisecondsByFrame[Platform::Clock::FrameCount()] +=
        Milliseconds(std::chrono::steady_clock::now() - start).count();
    return handled;
}

} // namespace Testing
