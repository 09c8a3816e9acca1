/*
 * Times the events of the main thread by wrapping Qt's notify, and sums them up by frame number.
 * Follow switches timing on while its script runs, and the script lets events through with Wait,
 * whose nested loop delivers them to notify. Each timed event is added to the current frame, which
 * is compared with the longest and the busiest once the frame number changes. TakeFrames hands out
 * the figures and starts afresh.
 */
#include "Tests/Benchmarks/TimedApplication.h"

#include "Platform/Engine/Clock.h"

#include <QMetaEnum>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <iostream>

#include <sys/resource.h>
#include <time.h>

namespace Testing {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;
using Platform::FramePhases::Phase;

Phase PhaseOf(const QObject& receiver, const QEvent& event)
{
    // A window's timer is the one that asks it to draw.
    constexpr std::array drawing{QEvent::UpdateRequest, QEvent::Expose, QEvent::Timer};
    // The receiver matters as much as the type: a Timer event sent to a QTimer counts as Events,
    // and so does a mouse event sent to a window.
    return receiver.isWindowType() && std::ranges::find(drawing, event.type()) != drawing.end() ? Phase::Drawing
                                                                                                : Phase::Events;
}

/// "QTimer Timer".
QString Describe(const QObject& receiver, const QEvent& event)
{
    // The key is null for a type without a name, such as a registered user event. Its number then
    // stands in, as in "QObject 1001".
    const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event.type());
    return QString::fromUtf8(receiver.metaObject()->className()) + ' ' +
           (type ? QString::fromUtf8(type) : QString::number(event.type()));
}

/// So far in the life of the calling thread.
TimedApplication::ThreadUse ThreadUseSoFar()
{
    // Fields stay at zero where the system call fails.
    TimedApplication::ThreadUse use;
    timespec processor{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &processor) == 0)
        use.processorMilliseconds =
            Milliseconds(std::chrono::seconds(processor.tv_sec) + std::chrono::nanoseconds(processor.tv_nsec)).count();
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) == 0) {
        use.waits = usage.ru_nvcsw;
        use.preemptions = usage.ru_nivcsw;
        use.pageFaults = usage.ru_minflt + usage.ru_majflt;
    }
    return use;
}

TimedApplication::ThreadUse Since(const TimedApplication::ThreadUse& start)
{
    const TimedApplication::ThreadUse now = ThreadUseSoFar();
    return {
        .processorMilliseconds = now.processorMilliseconds - start.processorMilliseconds,
        .waits = now.waits - start.waits,
        .preemptions = now.preemptions - start.preemptions,
        .pageFaults = now.pageFaults - start.pageFaults,
    };
}

} // namespace

TimedApplication::ThreadUse& TimedApplication::ThreadUse::operator+=(const ThreadUse& more)
{
    processorMilliseconds += more.processorMilliseconds;
    waits += more.waits;
    preemptions += more.preemptions;
    pageFaults += more.pageFaults;
    return *this;
}

TimedApplication::TimedApplication(int& argc, char** argv) : QGuiApplication(argc, argv)
{
    Platform::FramePhases::Start();
}

void TimedApplication::Watch(QQuickWindow& window)
{
    const auto begin = [this](const char* step) {
        return [this, step] {
            drawingStep.reset();
            drawingStep.emplace(step);
        };
    };
    // Direct connections run at the moment of the signal, so a step begins and ends where the
    // drawing does. A queued call would come only after the drawing event was over.
    connect(&window, &QQuickWindow::beforeRendering, this, begin("rendering"), Qt::DirectConnection);
    connect(&window, &QQuickWindow::afterRendering, this, begin("handing over to the display"), Qt::DirectConnection);
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { drawingStep.reset(); }, Qt::DirectConnection);
}

void TimedApplication::Follow(std::function<void()> script)
{
    QTimer::singleShot(0, this, [this, script = std::move(script)] {
        // The timer event that runs this passed through notify while isTiming was still false,
        // which keeps the script's own work out of the figures. Events handled inside the script's
        // waits find it true.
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

TimedApplication::Frames TimedApplication::TakeFrames()
{
    // The frame under way is judged first, while its time is still in the map.
    EndFrame();
    Frames frames{.longest = std::exchange(longest, {}), .busiest = std::exchange(busiest, {})};
    for (const auto& [frame, milliseconds] : std::exchange(millisecondsByFrame, {}))
        frames.milliseconds.push_back(milliseconds);
    std::ranges::sort(frames.milliseconds);
    // Should the same frame go on after this call, its later events start a new entry that holds
    // their own time only.
    current = {};
    return frames;
}

bool TimedApplication::notify(QObject* receiver, QEvent* event)
{
    if (QThread::currentThread() != thread() || !isTiming)
        return QGuiApplication::notify(receiver, event);

    // The events that this one sends are a part of it.
    const QScopedValueRollback timing(isTiming, false);
    // What it takes to measure stays out of the figures.
    const Phase phase = PhaseOf(*receiver, *event);
    // Taken before the event is handled, because a DeferredDelete event destroys its receiver.
    const QString description = Describe(*receiver, *event);
    const ThreadUse used = ThreadUseSoFar();
    const auto start = std::chrono::steady_clock::now();
    bool handled = false;
    {
        const Platform::FramePhases::Measured measured(phase, description);
        handled = QGuiApplication::notify(receiver, event);
        // Ends a drawing step that no frameSwapped has ended, while the measurement around it is
        // still open.
        drawingStep.reset();
    }
    // The clock stops before the thread's use is read, so those system calls do not add to the
    // time.
    const auto end = std::chrono::steady_clock::now();
    const ThreadUse use = Since(used);
    // Read after the handling: an event during which the count goes from 7 to 8 belongs wholly to
    // frame 8.
    const std::int64_t frame = Platform::Clock::FrameCount();
    millisecondsByFrame[frame] += Milliseconds(end - start).count();
    if (frame != current.number) {
        // The old frame has to be judged before the figures of this event are added, or they would
        // be credited to it.
        EndFrame();
        current = {.number = frame};
    }
    Platform::FramePhases::Add(current.phases, Platform::FramePhases::Take());
    current.thread += use;
    if (phase == Phase::Drawing)
        current.whileDrawing += use;
    return handled;
}

void TimedApplication::EndFrame()
{
    const auto millisecondsOf = [this](const Frame& frame) {
        const auto found = millisecondsByFrame.find(frame.number);
        // Below any measured time, so a frame without an entry never becomes the longest, and the
        // first real one replaces an empty longest.
        return found == millisecondsByFrame.end() ? -1 : found->second;
    };
    if (millisecondsOf(current) > millisecondsOf(longest))
        longest = current;
    if (current.thread.processorMilliseconds > busiest.thread.processorMilliseconds)
        busiest = current;
}

} // namespace Testing
