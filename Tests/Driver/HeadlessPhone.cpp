/*
 * Runs the engine in a window that is never shown and that paints into an image in memory. Input
 * goes to that window as Qt events and is followed by a frame, in which queued events, deferred
 * deletions, the engine and, if asked for, file writes take their turns. Painting is separate:
 * render signals merely set a flag, and drawing clears it. Finding and tapping by name lay the
 * engine out and read its items, so they need no drawing.
 */
#include "Tests/Driver/HeadlessPhone.h"

#include "Platform/Data/SecureRandom.h"
#include "Platform/Device/Folder.h"
#include "Platform/Device/Installation.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Random.h"

#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QTest>

using namespace Platform;

namespace Testing {
namespace {

constexpr int pixelsPerPoint = 2;
constexpr int dragFrames = 12;
constexpr int frameMilliseconds = 16;

DeviceSetup DeviceFor(const PhoneSetup& setup)
{
    return {
        .dataFolder = setup.dataFolder,
        .contentFolder = setup.contentFolder.isEmpty() ? Installation::ContentFolder("yatzy") : setup.contentFolder,
        .profile = setup.profile,
        .playsSound = qEnvironmentVariableIsSet("SDL_AUDIODRIVER"),
    };
}

} // namespace

HeadlessPhone::HeadlessPhone(const PhoneSetup& setup) : writesLandEachFrame(setup.writesLandEachFrame)
{
    EndRun();
    // Subscribed before the window and the engine exist, so that lines from their start reach the
    // log too.
    Log::Written.Subscribe(this, [this](Log::Level level, const QString& text) { log.push_back({level, text}); });
    Log::CaptureQtMessages();
    Clock::StepByHandFrom(setup.now.value_or(std::chrono::system_clock::now()));
    if (setup.seed) {
        Random::Seed(*setup.seed);
        SecureRandom::UseSeed(*setup.seed);
    }

    if (QQuickWindow::sceneGraphBackend().isEmpty()) // Qt warns when it is told a second time.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    renderControl = std::make_unique<QQuickRenderControl>();
    for (const auto signal : {&QQuickRenderControl::renderRequested, &QQuickRenderControl::sceneChanged})
        connect(renderControl.get(), signal, this, [this] { needsDrawing = true; });

    const QSize points(setup.profile.width, setup.profile.height);
    // A profile of 400 by 800 points gives 800 by 1600 pixels. The render target only refers to
    // this image, which must therefore live as long as the window can render.
    picture = QImage(points * pixelsPerPoint, QImage::Format_RGB32);
    picture.setDevicePixelRatio(pixelsPerPoint);
    auto target = QQuickRenderTarget::fromPaintDevice(&picture);
    target.setDevicePixelRatio(pixelsPerPoint);

    window = std::make_unique<QQuickWindow>(renderControl.get());
    window->setColor(Qt::black);
    window->resize(points);
    window->contentItem()->setSize(points);
    window->setRenderTarget(target);
    // A window that is never shown gets no focus from the platform, and typed keys need an item
    // with active focus to go to.
    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(window.get(), &focusIn);

    const DeviceSetup device = DeviceFor(setup);
    engine = std::make_unique<Engine>(*window, Installation::EngineFor(device));
    Device::Start(device);
}

HeadlessPhone::~HeadlessPhone()
{
    // Left to the member order, the window would go before its render control. Here the engine
    // ends first, then the control while its window still exists.
    engine.reset();
    renderControl.reset();
}

void HeadlessPhone::Frame(double seconds)
{
    QCoreApplication::processEvents();
    // With no event loop running, processEvents leaves objects given to deleteLater alive, so
    // their deletion is sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine->Frame(seconds);
    if (writesLandEachFrame)
        Folder::FinishWrites();
}

void HeadlessPhone::Wait(double seconds)
{
    // Rounds to whole frames: 0.5 s gives 30, while 0.005 s, 0.3 of a frame, gives none.
    for (auto frames = qRound64(seconds / frameSeconds); frames > 0; --frames)
        Frame();
}

std::vector<ScreenItem> HeadlessPhone::See()
{
    engine->LayOut();
    return ReadScreen(engine->Root());
}

std::optional<ScreenItem> HeadlessPhone::Find(const QString& name)
{
    std::optional<ScreenItem> found;
    // Items come from bottom to top, so a later match replaces an earlier one, unless that would
    // swap a tappable item for one that is not.
    for (const ScreenItem& item : See()) {
        if (item.name == name && (!found || item.tappable || !found->tappable))
            found = item;
    }
    return found;
}

void HeadlessPhone::Tap(const QString& name)
{
    const auto item = Find(name);
    if (!item)
        throw std::runtime_error("Nothing named " + name.toStdString() + " is visible");
    if (!item->tappable)
        throw std::runtime_error(name.toStdString() + " cannot be tapped now");
    Tap(item->rect.center());
}

void HeadlessPhone::Tap(QPointF point)
{
    engine->LayOut();
    if (!engine->IsPaused())
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, point.toPoint());
    Frame();
}

void HeadlessPhone::Drag(QPointF from, QPointF to)
{
    // A paused drag runs no frame, whereas a paused tap drops the click but still runs one.
    if (engine->IsPaused())
        return;
    engine->LayOut();
    QTest::mousePress(window.get(), Qt::LeftButton, {}, from.toPoint());
    for (int frame = 1; frame <= dragFrames; ++frame) {
        Frame();
        // From x 0 to 120 the pointer moves 10 points a frame, and the twelfth move lands on the
        // end, where the button is released.
        QTest::mouseMove(window.get(), (from + (to - from) * frame / dragFrames).toPoint(), frameMilliseconds);
    }
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, to.toPoint());
    Frame();
}

void HeadlessPhone::Wheel(QPointF point, int notches)
{
    const QPoint angle(0, notches * QWheelEvent::DefaultDeltasPerStep);
    QWheelEvent event(point, point, {}, angle, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.get(), &event);
    Frame();
}

void HeadlessPhone::Type(const QString& text)
{
    // Goes by code points, so that an emoji arrives as one key press and not as two surrogate
    // halves.
    for (const char32_t character : text.toUcs4()) {
        const int key = character == U'\b' ? Qt::Key_Backspace : character == U'\n' ? Qt::Key_Return : Qt::Key_unknown;
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, {}, QString::fromUcs4(&character, 1));
            QCoreApplication::sendEvent(window.get(), &event);
        }
    }
    Frame();
}

const QImage& HeadlessPhone::Draw()
{
    // Polishing settles the items, sync hands their state to the scene graph and render paints it,
    // so the order matters. The next call paints over the returned picture.
    renderControl->polishItems();
    renderControl->sync();
    renderControl->render();
    needsDrawing = false;
    return picture;
}

void HeadlessPhone::Shot(const QString& path)
{
    if (!Draw().save(path, "PNG"))
        throw std::runtime_error("Cannot write " + path.toStdString());
}

void HeadlessPhone::SetPaused(bool paused)
{
    engine->SetPaused(paused);
    if (paused)
        Folder::SyncWrittenFiles();
}

void HeadlessPhone::Quit()
{
    engine->Quit();
    Folder::SyncWrittenFiles();
}

} // namespace Testing
