/*
 * Sends lines through Debug, EngineLogger and the platform's log, and checks what reaches the
 * captured entries, the platform's console and the log file. Capturing takes in what the platform
 * logs as well as the app's own lines, and switching the debug build on opens the file. The tests
 * compare entries in the order in which they were logged, so an extra or missing line fails them.
 */
#include "Runtime/Debug/Debug.h"
#include "Platform/Device/Clipboard.h"
#include "Platform/Engine/Log.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/Debug/DebugInternal.h"
#include "Runtime/Debug/EngineLogger.h"
#include "Tests/Support/EngineTest.h"

#include <QFile>

using namespace Vorlane;
using testing::ElementsAre;

namespace {

/// Of the fixture's clock: minute, day, year, then the time on a 12-hour dial.
constexpr auto logFileName = "070526_020709-logs.txt";

// Has no content, since only its type name matters: a line logged with a Baker as its context is
// labelled "Baker".
struct Baker {};

class DebugTest : public Testing::EngineTest {
protected:
    static QStringList Captured()
    {
        QStringList lines;
        for (const auto& entry : DebugInternal::Logs())
            lines.append(entry.ToString());
        return lines;
    }
};

TEST_F(DebugTest, CapturesTheAppsAndThePlatformsLinesOnceEach)
{
    ExpectLog("burnt");
    DebugInternal::Start();
    const Baker baker;

    Debug::Log("ready", "Ads");
    Debug::LogWarning("hot", &baker);
    Debug::LogException(std::make_exception_ptr(std::range_error("burnt")));
    // An empty exception pointer adds nothing, so these six calls leave five entries.
    Debug::LogException(std::exception_ptr());
    Platform::Log::Warning("from below");
    Debug::LogFormat(LogEntryType::Warning, LogOption::None, &baker, "{0} loaves", 12);

    // The exception's entry starts with a line break, followed by the type name without its
    // namespace.
    EXPECT_THAT(Captured(), ElementsAre("<b>Ads</b> : ready", "<b>Baker</b> : hot", "\nrange_error: burnt",
                                        "from below", "<b>Baker</b> : 12 loaves"));
    EXPECT_EQ(DebugInternal::Logs()[2].Type, LogEntryType::Exception);
    EXPECT_EQ(DebugInternal::Logs()[3].Type, LogEntryType::Warning);
    // Debug::LogFormat does not keep the Warning it was given; the entry is a plain Log.
    // EngineLogger, tested below, does keep it.
    EXPECT_EQ(DebugInternal::Logs()[4].Type, LogEntryType::Log);
    // The app's lines go on to the platform's log, from which lines are captured too. They must
    // not come back from there as second entries.
    EXPECT_EQ(Logged("Baker : hot"), 1);
}

TEST_F(DebugTest, TheEngineLoggerWritesToThePlatformsConsoleWithTheTypeItIsGiven)
{
    ExpectLog("burnt");
    std::vector<std::pair<Platform::Log::Level, QString>> console;
    QObject listener;
    Platform::Log::Written.Subscribe(
        &listener, [&](Platform::Log::Level level, const QString& text) { console.emplace_back(level, text); });
    const Baker baker;

    EngineLogger::LogFormat(LogEntryType::Warning, LogOption::None, &baker, "{0} loaves", 12);
    EngineLogger::LogErrorFormat("{0} burnt", 3);
    EngineLogger::Assert(false, "x");
    EngineLogger::AssertFormat(false, "{0}", 1);
    EngineLogger::DrawLine(0, 1);
    EngineLogger::Break();

    using Level = Platform::Log::Level;
    // The failed assertions, the drawn line and the break leave nothing on the console.
    EXPECT_THAT(console, ElementsAre(std::pair(Level::Warning, QString("Baker : 12 loaves")),
                                     std::pair(Level::Error, QString("3 burnt"))));
    EXPECT_FALSE(Debug::developerConsoleVisible());
}

TEST_F(DebugTest, AnEntryIsTimedColouredAndFiltered)
{
    const Vorlane::Log entry{LogEntryType::Log, "restored", "GeoLocationController", DateTime(2024, 3, 5, 14, 7, 9),
                             TimeSpan::FromSeconds(3.25)};

    EXPECT_EQ(entry.ToTimedString("#FF0000"),
              "<color=#FF0000>[14:07:09] - [03.250]: <b>GeoLocationController</b> : restored</color>");
    // The filter ignores case and also looks at the label, where "geolocation" is found. An empty
    // filter lets everything through.
    EXPECT_TRUE(entry.MatchFilter("") && entry.MatchFilter("geolocation"));
    EXPECT_FALSE(entry.MatchFilter("located"));
}

// The listener logs while it is being told of a line. It is not called again for its own "heard",
// or the entries would never end, and its exception becomes an entry instead of reaching the
// caller of Debug::Log.
TEST_F(DebugTest, AListenerThatLogsOrThrowsDoesNotDisturbTheCaller)
{
    ExpectLog("deaf");
    DebugInternal::Start();
    DebugInternal::OnLog.Subscribe(AppOwner(), [] {
        Debug::Log("heard");
        throw std::runtime_error("deaf");
    });

    Debug::Log("hello");

    EXPECT_THAT(Captured(), ElementsAre("hello", "heard", "deaf"));
}

// Switching on writes out what was captured before, but "off", logged between two spells of debug
// mode, is not added later. Once the file is closed nothing more goes into it. All four lines are
// still captured.
TEST_F(DebugTest, TheLogFileHoldsEarlierEntriesAndThoseOfDebugMode)
{
    Debug::Log("before");
    DebugController::SetIsDebugBuild(true);
    Debug::Log("during");
    DebugController::SetIsDebugBuild(false);
    Debug::Log("off");
    DebugController::SetIsDebugBuild(true);
    DebugInternal::CloseLogFile();
    Debug::Log("closed");

    EXPECT_EQ(Device::Data().ReadText(logFileName), "before\nduring\n");
    EXPECT_EQ(Captured().size(), 4);

    DebugInternal::ShareLogFile();
    // Picks the first entry of the system's sheet, which puts the path of the file on the
    // clipboard.
    Tap("system-0");
    EXPECT_EQ(Clipboard::Text(), Device::Data().PathOf(logFileName));
}

TEST_F(DebugTest, ALogFileThatCannotBeWrittenIsGivenUp)
{
    // Linux lets /dev/full be opened but fails each write as if the disk were full, so the failure
    // comes only when a line is written.
    ASSERT_TRUE(QFile::link("/dev/full", Device::Data().PathOf(logFileName)));
    DebugController::SetIsDebugBuild(true);

    Debug::Log("one");
    Debug::Log("two");

    // Two lines but one complaint: after the first failure the file is not tried again, while
    // capturing goes on.
    EXPECT_EQ(Logged("cannot be written"), 1);
    EXPECT_EQ(Captured().back(), "two");
}

} // namespace
