// yatzy-scenarios SCENARIO: plays the app as shipped and prints what it measures, one "name: number" a line. A line
// without a number marks a moment. `figures` runs the scenarios and makes a table of them.

#include "Platform/Device/DesktopPhone.h"
#include "Platform/Device/Installation.h"
#include "Platform/Engine/Scenes.h"
#include "Runtime/Animation/AnimationController.h"
#include "Runtime/Launch.h"
#include "Runtime/State/SceneController.h"
#include "Runtime/UI/ModalManager.h"
#include "Tests/Benchmarks/Census.h"
#include "Tests/Benchmarks/Player.h"
#include "Tests/Benchmarks/TimedApplication.h"
#include "Tests/Driver/Driver.h"

#include <ctime>
#include <iostream>
#include <numeric>

using namespace Platform;
using namespace Testing;

namespace {

constexpr auto appName = "yatzy";
constexpr auto homeButton = "mode-3";
constexpr double settleSeconds = 3;

using Scenario = void (*)(TimedApplication& app, Player& player);

void Mark(const char* moment)
{
    std::cout << moment << '\n' << std::flush;
}

void Report(const std::string& name, auto number)
{
    std::cout << name << ": " << number << '\n' << std::flush;
}

/// Where the time of the figure's frame went, as "= name: ..." lines: each phase that took a tenth of a millisecond or
/// more, the longest first, with its longest piece where that was named; then what the thread went through.
void Explain(const std::string& name, const TimedApplication::Frame& frame)
{
    const FramePhases::Breakdown& breakdown = frame.phases;
    constexpr double shortest = 0.1;
    std::vector<std::size_t> phases(FramePhases::phaseCount);
    std::iota(phases.begin(), phases.end(), 0);
    std::ranges::sort(phases, std::greater(), [&](std::size_t phase) { return breakdown[phase].milliseconds; });
    for (const std::size_t phase : phases) {
        const FramePhases::Spent& spent = breakdown[phase];
        if (spent.milliseconds < shortest)
            break;
        QString line = QString("%1 %2 ms")
                           .arg(FramePhases::Name(static_cast<FramePhases::Phase>(phase)))
                           .arg(spent.milliseconds, 0, 'f', 1);
        if (!spent.longest.isEmpty() && spent.longestMilliseconds >= shortest)
            line += QString(", %1 ms of it in %2").arg(spent.longestMilliseconds, 0, 'f', 1).arg(spent.longest);
        std::cout << "= " << name << ": " << qUtf8Printable(line) << '\n';
    }
    const TimedApplication::ThreadUse& thread = frame.thread;
    const TimedApplication::ThreadUse& drawing = frame.whileDrawing;
    const QString use = QString("processor %1 ms, %2 drawing; %3 waits, %4 drawing; %5 preemptions; %6 page faults")
                            .arg(thread.processorMilliseconds, 0, 'f', 1)
                            .arg(drawing.processorMilliseconds, 0, 'f', 1)
                            .arg(thread.waits)
                            .arg(drawing.waits)
                            .arg(thread.preemptions)
                            .arg(thread.pageFaults);
    std::cout << "= " << name << ": " << qUtf8Printable(use) << '\n' << std::flush;
}

/// Leaves the saved data of a player who is past consent and tutorial.
void FirstRun(TimedApplication& /*app*/, Player& player)
{
    player.Reach(homeButton);
}

void Launch(TimedApplication& /*app*/, Player& /*player*/)
{
    constexpr double glanceSeconds = 0.002;
    while (Scenes::ActiveName() != "Home" || Vorlane::SceneController::sceneChangeInProgress())
        TimedApplication::Wait(glanceSeconds);
    if (Player::CanTap(homeButton))
        Mark("home");
}

/// Each for the first time in the run, which is the slowest.
void Dialogs(TimedApplication& app, Player& player)
{
    using Vorlane::Currencies::VirtualCurrencyType;
    using Vorlane::UI::ModalManager;
    const std::vector<std::pair<std::string, std::function<void()>>> dialogs{
        {"settings", ModalManager::RequestSettingsPrompt},
        {"rules", ModalManager::RequestRulesDialog},
        {"statistics", ModalManager::RequestStatisticsDialog},
        {"customization", ModalManager::RequestCustomizationPrompt},
        {"profile", [] { ModalManager::RequestPlayerProfileModal().Forget(); }},
        {"daily reward", [] { ModalManager::RequestDailyRewardCalendar().Forget(); }},
        {"store", [] { ModalManager::RequestVCStore().Forget(); }},
        {"free gems", [] { ModalManager::RequestFreeVCPopup(VirtualCurrencyType::GEMS, 1); }},
        {"remove ads", ModalManager::RequestRemoveAdsConfirmationPopup},
        {"more games", ModalManager::RequestCrossPromotionModal},
        {"about", ModalManager::RequestAboutUsDialog},
        {"rating", [] { ModalManager::RequestRateAppDialog([](bool, int, int) {}); }},
        {"feedback", [] { ModalManager::RequestUserFeedbackDialog([](const QStringList&) {}); }},
    };
    const auto measure = [&](const std::string& name, const auto& open) {
        constexpr double openingSeconds = 1;
        player.Reach(homeButton);
        app.TakeFrames();
        open();
        TimedApplication::Wait(openingSeconds);
        const TimedApplication::Frames frames = app.TakeFrames();
        Report(name, frames.milliseconds.back());
        Explain(name, frames.longest);
    };

    TimedApplication::Wait(settleSeconds);
    for (const auto& [name, request] : dialogs) {
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer loses a binding that a lambda captures
        measure(name, [&] { QTimer::singleShot(0, &app, request); });
    }
    measure("side menu", [&] { player.Tap("menuButton"); });
}

/// What a screen at rest costs.
struct Rest {
    /// In per cent of a core, over all threads.
    double load = 0;
    int framesDrawn = 0;
};

Rest AtRest()
{
    constexpr double seconds = 20;
    TimedApplication::Wait(settleSeconds);
    Rest rest;
    QQuickWindow* window = Stage::Root()->window();
    const auto counting = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++rest.framesDrawn; });
    const std::clock_t start = std::clock();
    TimedApplication::Wait(seconds);
    rest.load = 100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / seconds;
    QObject::disconnect(counting);
    return rest;
}

void ReportRest(const std::string& screen, const Rest& rest)
{
    Report(screen, rest.load);
    Report(screen + " frames", rest.framesDrawn);
}

void Idle(TimedApplication& /*app*/, Player& player)
{
    player.Reach(homeButton);
    ReportRest("home", AtRest());
    player.Tap(homeButton);
    // The dice count as tappable during the robot's turns too; the player's own sheet only once they have rolled.
    player.Reach("tile-0-0");
    ReportRest("board", AtRest());
}

void Game(TimedApplication& app, Player& player)
{
    player.Tap(homeButton);
    player.Reach("btnRoll");
    app.TakeFrames();
    player.Reach("HomeButton");
    const TimedApplication::Frames frames = app.TakeFrames();
    const std::vector<double>& milliseconds = frames.milliseconds;
    Report("median", milliseconds[milliseconds.size() / 2]);
    Report("99th percentile", milliseconds[milliseconds.size() * 99 / 100]);
    Report("longest", milliseconds.back());
    Explain("longest", frames.longest);
    Report("busiest", frames.busiest.thread.processorMilliseconds);
    Explain("busiest", frames.busiest);
}

/// In the same window as the game's own `main` opens.
int RunInWindow(TimedApplication& app, Scenario scenario)
{
    DesktopPhone phone({
        .dataFolder = Installation::DataFolder(appName),
        .contentFolder = Installation::ContentFolder(appName),
        .profile = Installation::Profile(appName),
        .playsSound = true,
    });
    QObject::connect(
        Stage::Root()->window(), &QQuickWindow::frameSwapped, &phone, [] { Mark("first frame"); },
        Qt::SingleShotConnection);
    Vorlane::Launch();
    app.Watch(*Stage::Root()->window());

    Player player(TimedApplication::Wait);
    app.Follow([&] { scenario(app, player); });
    return phone.Run();
}

/// On the stepped clock, as this many games would take a working day.
int RunManyGames()
{
    constexpr int gamesToFillCaches = 20;
    constexpr int games = 200;
    Census::Begin();
    Driver driver({.dataFolder = Installation::DataFolder(appName), .seed = 1}, {});
    Player player([&](double seconds) { driver.Wait(seconds); });
    const auto censusAfter = [&](int count) {
        for (int game = 0; game < count; ++game) {
            player.PlayAgainstRobot();
            driver.Draw();
            driver.TakeLog();
        }
        driver.Wait(settleSeconds);
        player.Reach(homeButton);
        return Census::Take();
    };

    // The experience pop-up is made at the first Yatzy or upper bonus and kept for the run. Whether that falls among
    // the first games depends on every earlier draw of the shared generator, the notifications' included, so it is
    // shown once beforehand.
    player.Reach(homeButton);
    const Task<> xpShown = Vorlane::Animations::AnimationController::PlayXPGainAnimation(1);
    while (xpShown.IsRunning())
        driver.Wait(settleSeconds);

    const Census before = censusAfter(gamesToFillCaches);
    const Census after = censusAfter(games);
    Report("objects", after.objects - before.objects);
    Report("tasks and tweens", after.tasksAndTweens - before.tasksAndTweens);
    Report("heap", after.heapBytes - before.heapBytes);
    Report("log", after.logBytes - before.logBytes);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    const std::map<QString, Scenario> inWindow{
        {"first-run", FirstRun}, {"launch", Launch}, {"dialogs", Dialogs}, {"idle", Idle}, {"game", Game},
    };
    TimedApplication app(argc, argv);
    QGuiApplication::setApplicationName(appName);
    const QString name = QGuiApplication::arguments().value(1);
    try {
        return name == "growth" ? RunManyGames() : RunInWindow(app, inWindow.at(name));
    } catch (const std::exception& error) {
        std::cerr << "The scenario '" << qUtf8Printable(name) << "' failed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
