/*
 * Drives the engine from a timer in a desktop window. Input and redraw requests wake it to the
 * full frame rate, and after a second without either the timer slows down. Quit requests and
 * signals end the event loop, after which Run shuts the engine down and syncs the written files.
 */
#include "Platform/Device/DesktopPhone.h"

#include "Platform/Device/Folder.h"
#include "Platform/Device/Installation.h"

#include <QGuiApplication>
#include <QScreen>

#include <csignal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Platform {
namespace {

constexpr double largestShareOfMonitor = 0.9;
constexpr QSize smallestWindow{180, 320};
constexpr int millisecondsUntilRest = 1000;
constexpr int restingFrameRate = 20;

// A signal handler may do little more than set such a flag; the next frame sees it and quits.
volatile std::sig_atomic_t askedToQuit = 0;

// Shrinks the phone to fit but never enlarges it. With 1366 x 768 available, the limit is 1229 x
// 691, and a phone of 390 x 844 becomes 319 x 691.
QSize InitialSize(const DeviceProfile& profile, const QScreen& monitor)
{
    const QSize phone(profile.width, profile.height);
    return phone.scaled(phone.boundedTo(monitor.availableSize() * largestShareOfMonitor), Qt::KeepAspectRatio);
}

/// Screens come and go with their pictures, and memory that the system has taken back is slow to touch again.
void KeepFreedMemory()
{
#ifdef __GLIBC__
    constexpr int keptBytes = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, keptBytes);
    mallopt(M_TRIM_THRESHOLD, keptBytes);
#endif
}

} // namespace

// The window is declared before the engine, so it already exists when Prepare sets it up for the
// engine's constructor.
DesktopPhone::DesktopPhone(const DeviceSetup& device) : engine(Prepare(window, device), Installation::EngineFor(device))
{
    KeepFreedMemory();
    Device::Start(device);

    frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer, &QTimer::timeout, this, &DesktopPhone::Frame);
    connect(&window, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
    // A window without the focus is still on the screen and runs its frames, which must not wait for the disk: only
    // a pause and a quit sync.
    connect(&window, &QWindow::activeChanged, this, [this] { engine.SetFocused(window.isActive()); });
    window.installEventFilter(this);
    engine.QuitRequested.Subscribe(this, [] { QCoreApplication::exit(); });
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { askedToQuit = 1; });
}

QQuickWindow& DesktopPhone::Prepare(QQuickWindow& window, const DeviceSetup& device)
{
    window.setTitle(QGuiApplication::applicationDisplayName());
    window.setColor(Qt::black);
    window.setMinimumSize(smallestWindow);
    window.resize(InitialSize(device.profile, *window.screen()));
    return window;
}

int DesktopPhone::Run()
{
    window.show();
    sinceLastFrame.start();
    Wake();
    const int exitCode = QGuiApplication::exec();
    // Cuts the window off first, so that its later events cannot reach an engine that has quit.
    window.disconnect(this);
    window.removeEventFilter(this);
    engine.Quit();
    // Follows Quit so that files written during it are synced too.
    Folder::SyncWrittenFiles();
    return exitCode;
}

bool DesktopPhone::eventFilter(QObject* watched, QEvent* event)
{
    if (event->isInputEvent() || event->type() == QEvent::UpdateRequest)
        Wake();
    return QObject::eventFilter(watched, event);
}

void DesktopPhone::Frame()
{
    if (askedToQuit != 0) {
        QCoreApplication::exit();
        return;
    }
    const std::chrono::duration<double> elapsed = std::chrono::nanoseconds(sinceLastFrame.nsecsElapsed());
    // Restarted before the engine's work, so the time spent on this frame counts towards the next.
    sinceLastFrame.start();
    engine.Frame(elapsed.count());
    Pace();
}

void DesktopPhone::Wake()
{
    sinceLastActivity.start();
    Pace();
}

void DesktopPhone::Pace()
{
    const int target = engine.TargetFrameRate();
    const int rate = sinceLastActivity.hasExpired(millisecondsUntilRest) ? std::min(target, restingFrameRate) : target;
    // Starting a timer restarts its countdown, so an unchanged interval is left alone; otherwise
    // steady input would keep putting the frame off. A rate of 60 gives 16 ms, a resting 20 gives
    // 50 ms. The first call from Run starts the timer.
    if (const int interval = 1000 / rate; interval != frameTimer.interval())
        frameTimer.start(interval);
}

void DesktopPhone::SetPaused(bool paused)
{
    engine.SetPaused(paused);
    if (paused)
        Folder::SyncWrittenFiles();
}

} // namespace Platform
