/*
 * Drives the phone with actions drawn from one seeded generator, so adding, dropping or reordering
 * a draw changes the whole run for a given seed. Acting alternates between moods: playing picks
 * sensible buttons by preference, roaming picks from weighted habits. Longer errands repeat a step
 * until a wanted control can be tapped. Actions are noted before they are carried out, so the
 * trail in an error includes the one that failed.
 */
#include "Tests/Driver/Monkey.h"

#include "Platform/Engine/Scenes.h"

#include <QRegularExpression>

#include <array>
#include <map>

using namespace Platform;
using namespace std::chrono_literals;

namespace Testing {
namespace {

/// A slow phone's frames: the same time passes for less work.
constexpr double longFrameSeconds = 0.1;
constexpr double glanceSeconds = 0.5;
constexpr double patienceSeconds = 90;
constexpr int longestErrand = 2000;
constexpr int actionsPerMood = 120;
constexpr std::size_t trailLength = 25;

/// "tile-0-3" is a "tile". A kind is as likely to be tapped as a lone button, however many there are of it.
QString KindOf(const ScreenItem& item)
{
    static const QRegularExpression numbers("(-\\d+)+$");
    return QString(item.name).remove(numbers);
}

bool Offers(const Screen& tappable, const QString& kind)
{
    // The kind must come without its numbers: "tile" matches "tile-0-3", but asking for "tile-0-3"
    // would match nothing.
    return std::ranges::count(tappable, kind, KindOf) > 0;
}

bool OffersAnything(const Screen& tappable)
{
    return !tappable.empty();
}

/// False on an uncovered board while dice move or the robot plays.
bool OffersAMove(const Screen& tappable)
{
    // A tappable back button is the sign that nothing covers the board. Under a window anything
    // tappable will do, so that the window can be dealt with.
    const bool isOnBoard = Scenes::ActiveName() == "GamePlay" && Offers(tappable, "backButton");
    return isOnBoard ? Offers(tappable, "btnRoll") || Offers(tappable, "tile") || Offers(tappable, "NewGameButton")
                     : OffersAnything(tappable);
}

} // namespace

void Monkey::Act()
{
    constexpr int movesPerDistraction = 12;
    if (OneIn(actionsPerMood))
        playsInEarnest = !playsInEarnest;
    // In earnest, 11 of 12 actions play on average and the twelfth roams. The second draw is made
    // only in this mood.
    if (playsInEarnest && !OneIn(movesPerDistraction))
        Play();
    else
        Roam();
}

void Monkey::GoHome()
{
    Repeat(&Monkey::HeadHome, "mode");
}

void Monkey::FinishAGame()
{
    Repeat(&Monkey::Play, "NewGameButton");
}

const QStringList& Monkey::RightfulComplaints()
{
    static const QStringList complaints{"failed to load.",
                                        "the device is offline",
                                        "No network connection",
                                        "HTTP status 404",
                                        "Trying to Update notifications",
                                        "Firestore plugin is not usable",
                                        "Updating user data on firestore",
                                        "An exception occured during",
                                        "AF invite failed",
                                        "Download cancelled",
                                        "Another purchase for this item is in progress",
                                        "could not be resumed within time",
                                        "null value for CONTENT"};
    return complaints;
}

QString Monkey::Trail() const
{
    return QStringList(trail.begin(), trail.end()).join(", ");
}

void Monkey::Roam()
{
    struct Habit {
        int percent;
        void (Monkey::*action)();
    };
    static constexpr std::array<Habit, 7> habits{{
        {76, &Monkey::TapAnyControl},
        {9, &Monkey::TapAnywhere},
        {7, &Monkey::Drag},
        {2, &Monkey::Type},
        {3, &Monkey::Pause},
        {2, &Monkey::SwitchNetwork},
        {1, &Monkey::JumpInTime},
    }};
    // The percentages must add up to 100, or a high draw would find no habit. A draw of 87 falls
    // to 11, then 2, then -5, which selects the third habit, a drag.
    int draw = Below(100);
    (this->*std::ranges::find_if(habits, [&](const Habit& habit) { return (draw -= habit.percent) < 0; })->action)();

    // Repeated values serve as weights: three draws in ten do not wait at all.
    static constexpr std::array waits{0.0, 0.0, 0.0, 0.05, 0.1, 0.2, 0.4, 0.4, 0.7, 1.5};
    Wait(waits.at(Below(waits.size())));

    constexpr int actionsPerDrawing = 50;
    if (OneIn(actionsPerDrawing))
        phone.Draw();
}

void Monkey::TapAnyControl()
{
    Tap(Await(OffersAnything, "anything to tap"));
}

void Monkey::TapAnywhere()
{
    const QPointF point = AnyPoint();
    Note(QString("tap %1 %2").arg(point.x()).arg(point.y()));
    phone.Tap(point);
}

void Monkey::Drag()
{
    const QPointF from = AnyPoint();
    const QPointF to = AnyPoint();
    Note(QString("drag %1 %2 %3 %4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
    phone.Drag(from, to);
}

void Monkey::Type()
{
    static const QStringList texts{"Ann", "\b\b\b\b", "\n", "{0} {", "<b>'\"%1", "Ёж 🎲", "-1", QString(300, 'W')};
    const QString& text = texts.at(Below(texts.size()));
    Note("type " + text.left(10));
    phone.Type(text);
}

void Monkey::Pause()
{
    static constexpr std::array absences{0, 5, 400, 4000};
    const int seconds = absences.at(Below(absences.size()));
    Note(QString("pause for %1 s").arg(seconds));
    phone.SetPaused(true);
    // A single frame covers the whole absence, so even 4000 s cost only one step.
    phone.Frame(seconds);
    phone.SetPaused(false);
}

void Monkey::SwitchNetwork()
{
    // Picks the new state rather than toggling, so it may repeat the present one; two times in
    // three it is online.
    const bool online = !OneIn(3);
    Note(online ? "network on" : "network off");
    Device::SetOnline(online);
}

void Monkey::JumpInTime()
{
    static constexpr std::array jumps{1h, 24h, 24h, 72h, 24h * 40, 24h * 400, -1h, -24h, -24h * 400};
    const auto jump = jumps.at(Below(jumps.size()));
    Note(QString("date %1 h").arg(jump.count()));
    Clock::StepByHandFrom(Clock::UtcNow() + jump);
}

void Monkey::Play()
{
    const Screen tappable = Await(OffersAMove, "a move");
    // With a tile on offer, four times in five one is chosen at once; otherwise rolling comes
    // first. Submitting leads both lists, so that a choice already made is confirmed before
    // another is tried.
    if (Offers(tappable, "tile") && !OneIn(5))
        Tap(tappable, {"btnSubmit", "tile"});
    else
        Tap(tappable, {"btnSubmit", "btnRoll", "tile", "btnContinue", "mode", "btnClose", "btnCloseAd"});
    Wait(longFrameSeconds);
}

void Monkey::Repeat(void (Monkey::*step)(), const QString& untilTappable)
{
    // Takes no step if the goal is already there. Waiting for a move before each check keeps the
    // steps from running while the board is busy.
    for (int steps = 0; !Offers(Await(OffersAMove, "a move"), untilTappable); ++steps) {
        if (steps == longestErrand)
            GiveUp("No way leads to " + untilTappable);
        (this->*step)();
    }
}

void Monkey::HeadHome()
{
    Tap(Await(OffersAnything, "anything to tap"), {"HomeButton", "backButton", "btnClose"});
    Wait(glanceSeconds);
}

void Monkey::Tap(const Screen& tappable, const QStringList& wishes)
{
    // Draws a kind first and then one of its items: with 13 tiles and one roll button, each tile
    // has a chance of 1 in 26. The sorted map keeps the order of kinds repeatable. The screen must
    // not be empty, since a draw below 0 would divide by zero; the callers pass only what Await
    // accepted.
    std::map<QString, Screen> kinds;
    for (const ScreenItem& item : tappable)
        kinds[KindOf(item)].push_back(item);

    const auto wish = std::ranges::find_if(wishes, [&](const QString& kind) { return kinds.contains(kind); });
    const Screen& items = wish != wishes.end() ? kinds[*wish] : std::next(kinds.begin(), Below(kinds.size()))->second;
    const ScreenItem& item = items.at(Below(items.size()));
    Note("tap " + (item.name.isEmpty() ? '"' + item.text.left(20) + '"' : item.name));
    phone.Tap(item.rect.center());
}

Screen Monkey::Await(bool (*isReady)(const Screen&), const QString& what)
{
    const double end = Clock::RealTime() + patienceSeconds;
    for (;; Wait(glanceSeconds)) {
        // Looks before it waits, so a screen that is ready costs no time, and looks once more
        // before giving up.
        if (Screen tappable = Tappable(); isReady(tappable))
            return tappable;
        if (Clock::RealTime() > end)
            GiveUp("Waited in vain for " + what);
    }
}

Screen Monkey::Tappable()
{
    Screen screen = phone.See();
    std::erase_if(screen, [](const ScreenItem& item) { return !item.tappable; });
    return screen;
}

void Monkey::Wait(double seconds)
{
    // Splits the time into equal frames of at most about 0.1 s: 0.25 s becomes three of 0.083 s.
    // Zero gives no frames, so the division in the loop is never reached.
    const int frames = qCeil(seconds / longFrameSeconds);
    for (int frame = 0; frame < frames; ++frame)
        phone.Frame(seconds / frames);
}

void Monkey::Note(const QString& action)
{
    trail.push_back(action);
    if (trail.size() > trailLength)
        trail.pop_front();
}

void Monkey::GiveUp(const QString& reason)
{
    QStringList kinds;
    std::ranges::transform(Tappable(), std::back_inserter(kinds), KindOf);
    kinds.removeDuplicates();
    // All four texts go in with a single call, because chained ones would replace a "%1" inside an
    // inserted text, and the trail can hold one that was typed.
    throw std::runtime_error(QString("%1 in the scene %2, where these can be tapped: %3. The last actions: %4")
                                 .arg(reason, Scenes::ActiveName(), kinds.join(", "), Trail())
                                 .toStdString());
}

// A width of 400 gives x from 1 to 399. The braces fix the order of the two draws, x before y,
// which parentheses would leave to the compiler.
QPointF Monkey::AnyPoint()
{
    // Qt's test input takes the origin for "the centre".
    return QPoint{1 + Below(Device::Profile().width - 1), 1 + Below(Device::Profile().height - 1)};
}

} // namespace Testing
