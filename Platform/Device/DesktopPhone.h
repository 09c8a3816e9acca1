#pragma once

#include "Platform/Device/Device.h"
#include "Platform/Engine/Engine.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>

namespace Platform {

/// The window that stands in for the phone. Minimising it pauses the app; closing it, SIGINT and SIGTERM pause the app
/// and then quit. While nothing is drawn and nobody touches it, it runs fewer frames.
class DesktopPhone : public QObject {
public:
    explicit DesktopPhone(const DeviceSetup& device);

    /// Shows the window and runs frames until the app quits. Answers with the exit code.
    int Run();

private:
    static QQuickWindow& Prepare(QQuickWindow& window, const DeviceSetup& device);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Frame();
    void Wake();
    void Pace();
    void SetPaused(bool paused);

    QQuickWindow window;
    Engine engine;
    QTimer frameTimer;
    QElapsedTimer sinceLastFrame;
    QElapsedTimer sinceLastActivity;
};

} // namespace Platform
