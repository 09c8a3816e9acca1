/*
 * Ties one run of the app to a Qt window and drives it frame by frame. `Frame` moves the clock
 * first and then hands control to the world, the waits, the tweens and the layout in a fixed
 * order. The scene hangs below a clipped root item that has the screen's size in points and is
 * scaled and centred to fit the window. One engine may run at a time, reached through a file-wide
 * pointer.
 */
#include "Platform/Engine/Engine.h"

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/FramePhases.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/QtInternals.h"
#include "Platform/Engine/ScreenCanvas.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Engine/World.h"

#include <QAnimationDriver>
#include <QQmlEngine>
#include <QQuickWindow>

namespace Platform {
namespace {

Engine* current = nullptr;

/// Runs Qt's own animations, such as the glide of a scroll view, on the app's clock.
class ClockAnimationDriver : public QAnimationDriver {
public:
    qint64 elapsed() const override { return qRound64((Clock::RealTime() - startTime) * 1000); }

protected:
    void start() override
    {
        // Set before the base class starts, so that a call of `elapsed` from then on counts from
        // the new origin.
        startTime = Clock::RealTime();
        QAnimationDriver::start();
    }

private:
    double startTime = 0;
};

std::unique_ptr<QQmlEngine> NewQmlEngine()
{
    // Templates hold only short bindings, which take longer to turn into machine code than to interpret.
    qputenv("QV4_FORCE_INTERPRETER", "1");
    return std::make_unique<QQmlEngine>();
}

} // namespace

Engine::Engine(QQuickWindow& hostWindow, EngineSetup engineSetup)
    : window(hostWindow),
      setup(std::move(engineSetup)),
      animationDriver(std::make_unique<ClockAnimationDriver>()),
      qml(NewQmlEngine()),
      root(std::make_unique<QQuickItem>())
{
    // A throw here leaves the first engine in place: the destructor does not run for an object
    // whose constructor throws, so `current` is not cleared.
    if (current)
        throw std::logic_error("An engine is running already");
    current = this;
    Detail::RegisterTemplateTypes();
    animationDriver->install();

    root->setParentItem(window.contentItem());
    root->setSize(setup.screen.Points());
    // `FitWindow` relies on this origin: scaled about its centre, the root would not have its
    // corner at the margins computed there.
    root->setTransformOrigin(QQuickItem::TopLeft);
    root->setClip(true);
    FitWindow();
    connect(&window, &QWindow::widthChanged, this, &Engine::FitWindow);
    connect(&window, &QWindow::heightChanged, this, &Engine::FitWindow);
    connect(&window, &QWindow::screenChanged, this, &Engine::FitWindow);
}

Engine::~Engine()
{
    // The order matters: the world is cleared while the root, the QML engine and the run's state
    // still exist, and `current` is reset last so that `Current` still answers during these steps.
    World::Current().Clear();
    animationDriver->uninstall();
    EndRun();
    current = nullptr;
}

Engine& Engine::Current()
{
    if (!current)
        throw std::logic_error("No engine is running");
    return *current;
}

bool Engine::Exists()
{
    return current != nullptr;
}

void Engine::Frame(double elapsed)
{
    if (paused) {
        Clock::Skip(elapsed);
        return;
    }
    Clock::Advance(elapsed);
    World& world = World::Current();
    FramePhases::Measured phase(FramePhases::Phase::FixedSteps);
    // Catches up with game time in whole steps and keeps the rest for later: from zero, a frame of
    // 0.05 s runs two steps of 0.02 s and leaves 0.01 s. The clock's cap on a frame also bounds
    // this loop, to about 17 steps at scale 1.
    while (fixedTime + Clock::fixedDeltaTime <= Clock::Time()) {
        fixedTime += Clock::fixedDeltaTime;
        world.FixedUpdate();
    }
    phase.Switch(FramePhases::Phase::Updates);
    world.Start();
    world.Update();
    phase.Switch(FramePhases::Phase::Tasks);
    Detail::ResumeWaits();
    phase.Switch(FramePhases::Phase::Tweens);
    // Tweens are handed the real seconds, neither capped nor scaled as `Clock::DeltaTime` is.
    Tween::AdvanceAll(elapsed);
    if (animationDriver->isRunning())
        animationDriver->advance();
    phase.Switch(FramePhases::Phase::Updates);
    world.Start(); // So that nothing created in this frame is drawn before it has started.
    world.LateUpdate();
    LayOut();
    phase.Switch(FramePhases::Phase::EndOfFrame);
    Detail::ResumeEndOfFrameWaits();
    phase.Switch(FramePhases::Phase::Destruction);
    world.DestroyDoomed();
    Detail::TaskState::LogUnobservedFailures();
}

void Engine::LayOut()
{
    const FramePhases::Measured phase(FramePhases::Phase::Layout);
    QQuickWindowPrivate::get(&window)->polishItems();
}

void Engine::SetPaused(bool pause)
{
    // Stores the new flag and compares the old one, so pausing twice tells the world once, and
    // `IsPaused` is already right while the world is told.
    if (std::exchange(paused, pause) == pause)
        return;
    World::Current().Pause(pause);
    // What waits for the end of a frame to be written must not wait for the app to come back, if it ever does.
    if (pause)
        Detail::ResumeWaitsForPause();
}

void Engine::SetFocused(bool focused)
{
    World::Current().Focus(focused);
}

void Engine::Quit()
{
    SetPaused(true);
    World::Current().Quit();
}

void Engine::SetScreen(const ScreenMetrics& screen)
{
    setup.screen = screen;
    root->setSize(screen.Points());
    for (ScreenCanvas* canvas : root->findChildren<ScreenCanvas*>())
        canvas->FitScreen();
    FitWindow();
}

void Engine::FitWindow()
{
    const QSizeF available = window.size();
    // A root of 400 by 800 in a window of 1000 by 400 is shown at 200 by 400: scale 0.5, with
    // margins of 400 at the sides and 0 above.
    const QSizeF shown = root->size().scaled(available, Qt::KeepAspectRatio);
    // A window without width or height keeps the last scale and position instead of shrinking the
    // root to nothing.
    if (shown.isEmpty())
        return;
    const QSizeF margins = (available - shown) / 2;
    root->setScale(shown.width() / root->width());
    root->setPosition(QPointF(margins.width(), margins.height()).toPoint());
    Stage::ScaleChanged.Raise();
}

} // namespace Platform
