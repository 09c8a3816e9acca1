/*
 * Starts the app under good and bad conditions and checks that it reaches the right screen:
 * services in order, unwritable files, a damaged save journal, a missing sound, an ad, and a saved
 * game to resume. Evidence comes from the log of the current run, the current state and the local
 * journals. SkipsHome closes the app, moves the test clock and starts again, so successive calls
 * form one history in which each run finds what the earlier ones stored.
 */
#include "Platform/Engine/Scenes.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Reporting/LocalCrashReporter.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Misc/GameModeSettings.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/State/GameplayState.h"
#include "Runtime/State/HomeState.h"
#include "Runtime/VorlaneInitializer.h"
#include "Tests/Support/Journey.h"

#include <QDir>

using namespace Vorlane;
using namespace std::chrono_literals;

namespace {

class StartUpTest : public Testing::Journey {
protected:
    /// The position of the first line of this run that contains the text.
    std::ptrdiff_t LineOf(const QString& text)
    {
        const auto& log = Phone().PeekLog();
        const auto line = std::ranges::find_if(log, [&](const auto& each) { return each.text.contains(text); });
        EXPECT_NE(line, log.end()) << text.toStdString();
        // Without a match this is the length of the log, a position after its last line; the
        // expectation above has then already failed the test.
        return line - log.begin();
    }

    /// Starts the app again, and tells whether it goes straight into a game.
    bool SkipsHome(std::chrono::minutes away = 0min)
    {
        // The clock moves while the app is closed, so the time counts as absence and not as play.
        Close();
        *setup.now += away;
        Start();
        // Either state ends the wait, because the caller wants to know which one came up.
        WaitFor([] { return StateController::IsIn<HomeState>() || StateController::IsIn<GameplayState>(); });
        return StateController::IsIn<GameplayState>();
    }
};

TEST_F(StartUpTest, AllServicesStartInOrderAndTheAppReachesHome)
{
    StartAtHome();

    const auto& services = VorlaneInitializer::ServiceInits();
    // Both counts are exact: a service added, or given its first dependencies, changes them and
    // has to be entered here.
    EXPECT_EQ(services.size(), 34);
    EXPECT_EQ(Logged(" : WaitingForDependencies"), 19);
    for (const auto& [service, dependencies] : services) {
        const QString name = service->ServiceName();
        EXPECT_EQ(service->Status(), ServiceStatus::Initialized) << name.toStdString();
        // A service with dependencies may become usable only after the SceneController is
        // initialized; one without may be earlier.
        if (!dependencies.empty())
            EXPECT_LT(LineOf("SceneController : Initialized"), LineOf(name + " : Usable"));
    }

    // The positions are listed in the expected order, so a sorted vector means that the log has
    // the same order.
    const std::vector steps{LineOf("PreloaderState : Enter"), LineOf("GDPRState : Enter"),
                            LineOf("LoadingState : Enter"), LineOf("HomeState : Enter"), LineOf("trigger INIT")};
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    EXPECT_EQ(Logged("Sending evt Vorlane_Initialized"), 1);
    EXPECT_LT(Clock::RealTime(), 3) << "The loading screen must not idle";
}

TEST_F(StartUpTest, UserFilesThatCannotBeWrittenDoNotStopIt)
{
    AllowLog(dataFolder.path());
    // A folder that bears the file's name makes it impossible to write that file.
    for (const char* file : {"UniqueID", "Prefs", "Stats", "Wallet", "GeoData"})
        ASSERT_TRUE(QDir(dataFolder.path()).mkdir(file));

    StartAtHome();

    EXPECT_TRUE(StateController::IsIn<HomeState>());
}

TEST_F(StartUpTest, AGarbledSaveJournalIsSetAsideAtItsFirstStartAndFinishesNothing)
{
    const Platform::Folder data(setup.dataFolder);
    // In turn: JSON that breaks off, a list where an object is needed, content that is no Base64,
    // a name that leads out of the data folder, and a journal that names itself.
    const char* garbled[] = {"{\"Wallet\": ", R"(["Wallet"])", R"({"Wallet": "@@ no Base64 @@"})",
                             R"({"../Wallet": "AAAA"})", R"({"SaveJournal": "AAAA"})"};
    for (const char* journal : garbled) {
        SCOPED_TRACE(journal);
        data.Write("SaveJournal", journal);
        ExpectLog("The save journal is damaged");
        StartAtHome();
        Close();
        EXPECT_FALSE(data.Exists("SaveJournal"));
        // The damaged text is kept unchanged under another name, and the wallet must not have been
        // touched by it.
        EXPECT_EQ(data.Read("SaveJournal.damaged"), journal);
        EXPECT_FALSE(data.Exists("Wallet.damaged"));

        // The second start finds no journal any more and has nothing to report.
        StartAtHome();
        EXPECT_EQ(Logged("The save journal is damaged"), 0);
        Close();
    }
}

TEST_F(StartUpTest, AMissingLoadingSoundDoesNotStopIt)
{
    ExpectLog("Silence.wav");
    StartAtHome();
    Start();
    // Set between the start and the first wait, so the loading screen of this run meets a sound
    // that does not exist.
    GameSettings::Edit().LoadingScreenSFX = "Silence";

    WaitForScene("Home");
}

TEST_F(StartUpTest, AnExceptionReachesTheCrashReporterWithThePlainLinesBeforeIt)
{
    ExpectLog("spilled cup");
    StartAtHome();

    Debug::Log("shaking the cup");
    // A warning does not go into the report; plain lines do.
    Debug::LogWarning("loose lid");
    Debug::LogException(std::runtime_error("spilled cup"));

    const auto reports = LocalStore::Journal(LocalCrashReporter::journal);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(JsonText(reports[0].details).contains("shaking the cup"));
    EXPECT_FALSE(JsonText(reports[0].details).contains("loose lid"));
}

TEST_F(StartUpTest, AnAppOpenAdThatArrivesInTimeIsShownOnTheLoadingScreen)
{
    StartAtHome();
    // These settings leave nothing to chance or to the player's age: the ad has ample time to
    // arrive, a probability of 100, and no waiting days or delay.
    config["RCVL_ADS_APPOPEN_COLD_START_TIMEOUT"] = "20";
    config["RCVL_ADS_PROBA"] = R"({"default": {"N_AO1": 100}})";
    config["RCVL_ADS_ENABLED_AFTER_DAYS"] = "[]";
    config["RCVL_ADS_DELAY_BEFORE_FULLSCREEN_AD"] = "0";
    Start();

    WaitFor([&] { return Sees("btnCloseAd"); }, "the ad", 5);
    EXPECT_EQ(Scenes::ActiveName(), "LoadingScreen");
    Tap("btnCloseAd");
    WaitForScene("Home");
    EXPECT_EQ(Logged("AppOpen Cold Start timeout."), 0);
}

TEST_F(StartUpTest, ASavedGameIsResumedAfterAShortAbsenceOnly)
{
    StartAtHome();
    GameflowController::StartOrContinueGame(ContinuePolicy::AUTO, 2);
    GameflowController::RegisterGameInProgress();
    EXPECT_FALSE(SkipsHome(1min)) << "It is off by default";

    // The threshold of 10 minutes lies between the two absences. By the last call the clock has
    // moved 1 + 11 + 9 = 21 minutes since the game was saved, so the absence is measured from the
    // latest run and not from the game.
    config["RCVL_AUTO_CONTINUE_THRESHOLD_MINUTES"] = "10";
    EXPECT_FALSE(SkipsHome(11min));
    EXPECT_TRUE(SkipsHome(9min));
    EXPECT_EQ(GameflowController::CurrentGameInfo()->GameModeIndex, 2);
    EXPECT_TRUE(GameflowController::CurrentGameInfo()->IsContinue);
}

TEST_F(StartUpTest, TheHomeBypassAppliesToTheVeryFirstSessionOnly)
{
    config["RCVL_HOME_CONFIG"] = R"({"BypassOnFirstOpen": true})";
    // Consent and tutorial must not come up here, as SkipsHome waits for the home screen or a game
    // and would be held up by either.
    config["RCVL_TUTORIAL_CONFIG"] = "{}";
    setup.profile.country = "JP";

    EXPECT_TRUE(SkipsHome());
    EXPECT_FALSE(SkipsHome(1min));
}

TEST_F(StartUpTest, WithoutAHomeScreenEveryWayLeadsIntoAGameOfTheDefaultMode)
{
    // Must differ from the index of the default mode, or the last wait of this test could not end.
    constexpr int robot = 3;
    StartAtHome();
    GameflowController::StartOrContinueGame(ContinuePolicy::AUTO, robot);
    GameflowController::RegisterGameInProgress();
    config["RCVL_HOME_CONFIG"] = R"({"HomeEnabled": false})";

    EXPECT_TRUE(SkipsHome());
    EXPECT_EQ(GameflowController::CurrentGameInfo()->GameModeIndex, GameModeSettings::instance().DefaultMode().Index)
        << "A saved game of another mode is not what the player asked for";
    EXPECT_FALSE(GameflowController::CurrentGameInfo()->IsContinue);

    GameflowController::StartOrContinueGame(ContinuePolicy::AUTO, robot);
    WaitFor([] { return GameflowController::CurrentGameInfo()->GameModeIndex == robot; });
    // Going home from a running robot game must lead into a new game as well, now of another mode.
    StateController::SetState<HomeState>().Forget();
    WaitFor([] { return GameflowController::CurrentGameInfo()->GameModeIndex != robot; });
    EXPECT_TRUE(StateController::IsIn<GameplayState>());
}

} // namespace
