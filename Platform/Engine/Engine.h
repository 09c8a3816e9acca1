#pragma once

#include "Platform/Engine/Stage.h"

#include <QObject>

#include <memory>

class QAnimationDriver;
class QQmlEngine;
class QQuickWindow;

namespace Platform {

struct EngineSetup {
    ScreenMetrics screen;
    QString contentFolder;
};

/// One run of the app in a window. Its host calls `Frame`; destroying it ends the run.
class Engine : public QObject {
public:
    Engine(QQuickWindow& hostWindow, EngineSetup engineSetup);
    ~Engine() override;

    /// Throws when no engine runs.
    static Engine& Current();
    static bool Exists();

    /// One frame, `elapsed` real seconds after the last: fixed steps, start callbacks, updates, tasks, tweens, late
    /// updates, layout, end-of-frame waits, destruction. While the app is paused only real time passes.
    void Frame(double elapsed);
    /// Lays out now what would be laid out before the next drawing.
    void LayOut();

    bool IsPaused() const { return paused; }
    void SetPaused(bool pause);
    void SetFocused(bool focused);
    /// Pauses the app and tells it that it is about to end, as a phone does.
    void Quit();

    /// The frames per second that the host aims at.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = std::max(framesPerSecond, 1); }

    /// Asks the host to close the app.
    Event<> QuitRequested;

    /// Lays every canvas out for another screen, as when the phone turns.
    void SetScreen(const ScreenMetrics& screen);

    const EngineSetup& Setup() const { return setup; }
    QQmlEngine& Qml() const { return *qml; }
    QQuickItem* Root() const { return root.get(); }

private:
    void FitWindow();

    QQuickWindow& window;
    EngineSetup setup;
    std::unique_ptr<QAnimationDriver> animationDriver;
    std::unique_ptr<QQmlEngine> qml;
    std::unique_ptr<QQuickItem> root;
    double fixedTime = 0;
    int targetFrameRate = 60;
    bool paused = false;
};

} // namespace Platform
