/*
 * Gives tests a headless phone that they work by stepping frames and tapping named items, and
 * judges its log at the end. `PowerOff` moves the lines of a run into `earlierLog` and the clock
 * into `setup`, so a test may span several runs. `TearDown` ends the last run the same way and
 * then checks the lines of them all against the expected and allowed texts.
 */
#include "Tests/Support/PhoneTest.h"

#include "Platform/Engine/Scenes.h"

#include <QDateTime>

#include <chrono>
#include <thread>

using namespace Platform;

namespace Testing {
namespace {

bool IsFault(const LogLine& line)
{
    // Warnings count only when they name a QML file, but the text on the next line makes a fault
    // at whatever level it is logged.
    return line.level > Log::Level::Warning || (line.level == Log::Level::Warning && line.text.contains(".qml")) ||
           line.text.contains("is not a member of");
}

} // namespace

Clock::TimePoint LocalTime(const QString& isoText)
{
    return Clock::TimePoint(std::chrono::milliseconds(QDateTime::fromString(isoText, Qt::ISODate).toMSecsSinceEpoch()));
}

PhoneTest::PhoneTest()
    : setup{.dataFolder = dataFolder.path(),
            .profile = {.country = "US", .region = "NY"},
            .now = LocalTime("2026-03-05T14:07:09"),
            .seed = 1}
{
}

void PhoneTest::TearDown()
{
    // The picture has to be taken while the phone still exists. A parameterised name such as
    // "Rolls/0" becomes "Rolls-0", as the slash would name a folder.
    if (phone && HasFailure())
        Shot(QString("failed-") +
             QString(testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '-'));
    PowerOff();

    for (const LogLine& line : earlierLog) {
        // One line strikes out every expected text it contains, including a text that was
        // announced twice.
        expectedTexts.removeIf([&](const QString& text) { return line.text.contains(text); });
        if (IsUnexpected(line))
            ADD_FAILURE() << "Unexpected in the log: " << line.text.toStdString();
    }
    for (const QString& text : expectedTexts)
        ADD_FAILURE() << "Missing from the log: " << text.toStdString();
}

void PhoneTest::PowerOff()
{
    if (!phone)
        return;
    // Log and clock are taken before the phone is destroyed, for the checks at the end and for the
    // next start. A seed of 1 becomes 2, so the next run does not repeat the dice of this one.
    std::ranges::move(phone->TakeLog(), std::back_inserter(earlierLog));
    setup.now = Clock::UtcNow();
    if (setup.seed)
        ++*setup.seed;
    phone.reset();
}

void PhoneTest::Frames(int count)
{
    Wait(count * HeadlessPhone::frameSeconds);
}

void PhoneTest::WaitFor(const std::function<bool()>& condition, const QString& what, double seconds)
{
    // A loopback server answers in the machine's time, which a busy machine stretches, while stepped frames cost
    // next to nothing: past the app's time-out the wait goes on for a while at a pace the machine can follow.
    constexpr auto patience = std::chrono::seconds(5);
    constexpr auto pace = std::chrono::milliseconds(1);
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    // The condition is checked before the limits, so one that already holds costs no frame. Giving
    // up takes both limits: with the default, 30 seconds of the app's time and 5 of the machine's,
    // both counted from the start of the wait.
    for (const double end = Clock::RealTime() + seconds; !condition(); phone->Frame()) {
        if (Clock::RealTime() <= end)
            continue;
        if (std::chrono::steady_clock::now() > giveUp)
            throw std::runtime_error(("Waited in vain for " + what + DescribeScreen()).toStdString());
        std::this_thread::sleep_for(pace);
    }
}

void PhoneTest::Tap(const QString& name)
{
    // Holds the place from the last check at which the item was tappable. A centre that moved half
    // a point since then counts as at rest, while one that moved 3 points is waited for.
    QRectF previous;
    const auto isReady = [&] {
        const auto item = phone->Find(name);
        // Less than a point a frame: a pulsing button counts as resting.
        return item && item->tappable &&
               (std::exchange(previous, item->rect).center() - item->rect.center()).manhattanLength() < 1;
    };
    WaitFor(isReady, name);
    phone->Tap(name);
}

void PhoneTest::ScrollTo(const QString& name, QPointF point)
{
    // This condition acts as well: a check that fails turns the wheel by one step and lets half a
    // second pass, so that the list has moved before the next look.
    const auto arrived = [&] {
        if (CanTap(name))
            return true;
        phone->Wheel(point, -1);
        Wait(0.5);
        return false;
    };
    WaitFor(arrived, name);
}

bool PhoneTest::CanTap(const QString& name)
{
    const auto item = phone->Find(name);
    return item && item->tappable;
}

bool PhoneTest::Reads(const QString& text)
{
    return std::ranges::any_of(phone->See(), [&](const ScreenItem& item) { return item.text.contains(text); });
}

QString PhoneTest::TextOf(const QString& name)
{
    if (const auto item = phone->Find(name))
        return item->text;
    throw std::runtime_error(("Nothing is named " + name + DescribeScreen()).toStdString());
}

void PhoneTest::Shot(const QString& name)
{
    if (const QString folder = qEnvironmentVariable("YATZY_SHOTS"); !folder.isEmpty())
        phone->Shot(folder + '/' + name + ".png");
}

void PhoneTest::ExpectLog(const QString& text)
{
    expectedTexts.append(text);
    // An expected line may itself be a fault, so it has to be allowed too, or it would fail the
    // test by turning up.
    AllowLog(text);
}

void PhoneTest::AllowLog(const QString& text)
{
    allowedTexts.append(text);
}

bool PhoneTest::IsUnexpected(const LogLine& line) const
{
    return IsFault(line) &&
           std::ranges::none_of(allowedTexts, [&](const auto& text) { return line.text.contains(text); });
}

int PhoneTest::Logged(const QString& text) const
{
    // Peeking leaves the lines in place for `TearDown`. Lines of earlier runs are not counted, as
    // `PowerOff` has taken them out of the phone.
    return static_cast<int>(
        std::ranges::count_if(phone->PeekLog(), [&](const LogLine& line) { return line.text.contains(text); }));
}

QString PhoneTest::DescribeScreen()
{
    QStringList tappable;
    for (const ScreenItem& item : phone->See()) {
        if (item.tappable)
            tappable.append(item.name);
    }
    return " in the scene " + Scenes::ActiveName() + ", where these can be tapped: " + tappable.join(", ");
}

} // namespace Testing
