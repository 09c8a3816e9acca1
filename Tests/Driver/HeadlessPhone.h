#pragma once

#include "Platform/Device/Device.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Log.h"
#include "Tests/Driver/ScreenReader.h"

#include <QImage>

#include <memory>
#include <optional>

class QQuickRenderControl;
class QQuickWindow;

namespace Platform {
class Engine;
}

namespace Testing {

struct PhoneSetup {
    QString dataFolder;
    Platform::DeviceProfile profile;
    /// The machine's time when there is none.
    std::optional<Platform::Clock::TimePoint> now;
    /// Makes both random sources repeatable.
    std::optional<std::uint64_t> seed;
    /// The shipped content when empty.
    QString contentFolder;
    /// Whether each frame's writes land before the next, so that a test finds them on the disk. Else they lag behind
    /// the frames as on a phone, for tests of what a frame waits for.
    bool writesLandEachFrame = true;
};

struct LogLine {
    Platform::Log::Level level;
    QString text;
};

/// Device and engine without a display, on a stepped clock. Destroying it ends the run as a kill would; `Quit` first
/// ends it as closing the window does.
class HeadlessPhone : public QObject {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    explicit HeadlessPhone(const PhoneSetup& setup);
    ~HeadlessPhone() override;

    void Frame(double seconds = frameSeconds);
    void Wait(double seconds);

    std::vector<ScreenItem> See();
    /// The topmost visible item of this name, a tappable one before others.
    std::optional<ScreenItem> Find(const QString& name);

    /// Throws unless a tappable item has this name. Input is followed by one frame.
    void Tap(const QString& name);
    void Tap(QPointF point);
    void Drag(QPointF from, QPointF to);
    void Wheel(QPointF point, int notches);
    void Type(const QString& text);

    /// Draws the screen at twice its size in points.
    const QImage& Draw();
    /// Whether anything asked to be drawn since the last `Draw`.
    bool NeedsDrawing() const { return needsDrawing; }
    void Shot(const QString& path);

    void SetPaused(bool paused);
    void Quit();

    /// The lines since the last call.
    std::vector<LogLine> TakeLog() { return std::exchange(log, {}); }
    const std::vector<LogLine>& PeekLog() const { return log; }

private:
    std::vector<LogLine> log;
    bool needsDrawing = true;
    bool writesLandEachFrame = true;
    QImage picture;
    std::unique_ptr<QQuickRenderControl> renderControl;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<Platform::Engine> engine;
};

} // namespace Testing
