/*
 * Starts, continues, replaces and ends games through the static controller, then checks what is
 * left in the preferences, the statistics, the saved files and the log. Most tests fake a saved
 * game by setting its GameModePending_ preference, so they need no saved board. Tests that expect
 * an ad name its placement in the configuration before the app starts, and the awaited game or
 * round goes on once that ad is closed.
 */
#include "Runtime/Game/GameflowController.h"
#include "Platform/Device/Preferences.h"
#include "Runtime/State/GameplayState.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/YatzyGame/SavedGameSlot.h"
#include "Tests/Runtime/Ads/AdsJourney.h"

using namespace Vorlane;
using enum ContinuePolicy;

namespace {

using Flow = GameflowController;

constexpr int solo = 0;
constexpr int twoGrids = 1;
constexpr int robot = 3;
constexpr int online = 4;

// Where a test lets no frame pass after a start, the board never loads and makes no reports of its own.
class GameflowControllerTest : public Testing::AdsJourney {
protected:
    void StartWithInterstitialAt(const QString& placement)
    {
        // The doubled braces are Format's escapes: for N_I2 the value becomes {"default": {"N_I2":
        // 100}}. It has to be set before StartWithAds, which starts the app with it.
        config["RCVL_ADS_PROBA"] = Format(R"({{"default": {{"{0}": 100}}}})", placement);
        StartWithAds();
    }

    // Sets only the mode's own marker and leaves LastGameModeInProgress alone, so a mode marked
    // here counts as saved but not as last played.
    static void MarkPending(int mode) { Preferences::SetInt(Format("GameModePending_{0}", mode), 1); }
    static int Aborted() { return UserData::userStats().GetStatValue(UserGameStatisticType::GamesAborted, 0); }

    static int ModeStartedBy(std::optional<int> index)
    {
        Flow::StartOrContinueGame(AUTO, index);
        return Flow::CurrentGameInfo().value().GameModeIndex;
    }
};

TEST_F(GameflowControllerTest, ASavedGameIsContinuedOrAbandonedByThePolicy)
{
    StartAtHome();
    MarkPending(robot);

    Flow::StartOrContinueGame(AUTO, robot);
    EXPECT_TRUE(Flow::CurrentGameInfo()->IsContinue);
    EXPECT_TRUE(StateController::IsIn<GameplayState>());
    EXPECT_EQ(Logged("trigger GAME_CONTINUE"), 1);
    EXPECT_EQ(Aborted(), 0);

    // Registering names the running game as the last mode too, so the forced start has both
    // records to clear. Both lookups below have to answer null.
    Flow::RegisterGameInProgress();
    Flow::StartOrContinueGame(FORCE_NEW_GAME, robot);
    EXPECT_FALSE(Flow::CurrentGameInfo()->IsContinue);
    // The log counts since the start of the app: one entry for the continued game and one for its
    // replacement. Only the second was a new game, hence a single GAME_START.
    EXPECT_EQ(Logged("GameplayState : Enter State"), 2);
    EXPECT_EQ(Logged("trigger GAME_START"), 1);
    EXPECT_EQ(Aborted(), 1);
    EXPECT_EQ(Flow::GetAnyGameInProgressConfig(), nullptr);
    EXPECT_EQ(Flow::GetLastGameModeInProgress(), nullptr);

    MarkPending(online);
    Flow::StartOrContinueGame(AUTO, online);
    EXPECT_FALSE(Flow::CurrentGameInfo()->IsContinue) << "An online game never continues";
}

TEST_F(GameflowControllerTest, AnyModeIsTheLastPlayedElseTheFirstSavedElseTheDefault)
{
    StartAtHome();
    EXPECT_EQ(ModeStartedBy(Flow::anyMode), solo);

    // Starts afresh, so that the solo game just started is not taken for the last played one.
    StartAtHome();
    MarkPending(robot);
    MarkPending(twoGrids);
    // The robot's mode was marked first, but the saved modes are searched in their own order, so 1
    // is found before 3.
    EXPECT_EQ(ModeStartedBy(Flow::anyMode), twoGrids);
    EXPECT_EQ(ModeStartedBy(robot), robot);
    // An unknown index falls back to the last played mode, 3 from the line before, and not to the
    // first saved one, 1. No index at all gives the default 0, whatever is saved.
    EXPECT_EQ(ModeStartedBy(99), robot);
    EXPECT_EQ(ModeStartedBy(std::nullopt), solo);
}

TEST_F(GameflowControllerTest, EndingAGameClearsItsOwnMarkerAndTheLastMode)
{
    StartAtHome();
    Flow::StartOrContinueGame(AUTO, robot);
    Flow::RegisterGameInProgress();
    EXPECT_EQ(Preferences::GetString("LastGameModeInProgress"), "GameModePending_3");
    EXPECT_EQ(Flow::GetLastGameModeInProgress()->Index, robot);

    // The last mode still names the robot's game when the solo game ends. Completing solo clears
    // that name but leaves the robot's marker, so the robot's game is still found as one in
    // progress.
    Flow::StartOrContinueGame(AUTO, solo);
    Flow::OnGameCompleted("GT_Solo", 1, 200, 60, std::nullopt);

    EXPECT_EQ(Flow::GetLastGameModeInProgress(), nullptr);
    EXPECT_EQ(Flow::GetAnyGameInProgressConfig()->Index, robot);
    EXPECT_EQ(UserData::userStats().GetStatValue(UserGameStatisticType::Highscore, 0), 200);
}

TEST_F(GameflowControllerTest, AnEndingGameLeavesNoMarkerOnDiskWithoutItsFile)
{
    StartAtHome();
    const QString file = Yatzy::SavedGameSlot::GetRelativeGameStateFileName(Yatzy::GameplayType::GT_Solo);
    // Reads the file itself, since Preferences would answer from what the app holds now and not
    // from what a later start would find.
    const auto markedOnDisk = [] {
        return Device::Data().ReadText("preferences.json").contains("\"GameModePending_0\": 1");
    };
    const std::vector<std::pair<const char*, std::function<void()>>> endings{
        {"replaced", [] { Flow::StartOrContinueGame(FORCE_NEW_GAME, solo); }},
        {"completed", [] { Flow::OnGameCompleted("GT_Solo", 13, 200, 60, true); }},
    };
    for (const auto& [ending, end] : endings) {
        // The content does not matter, only whether the file exists. StoreNow then brings the
        // marker to disk, so that its absence after the ending proves a new save.
        Device::Data().Write(file, "a game");
        MarkPending(solo);
        Preferences::StoreNow();
        ASSERT_TRUE(markedOnDisk());

        // Within the frame, as a kill would find them.
        end();
        EXPECT_FALSE(Device::Data().Exists(file)) << ending;
        EXPECT_FALSE(markedOnDisk()) << ending;
    }
}

TEST_F(GameflowControllerTest, ASecondStartDuringTheInterstitialIsIgnored)
{
    StartWithInterstitialAt("N_I2");

    Flow::StartOrContinueGame(AUTO, twoGrids);
    Flow::StartOrContinueGame(AUTO, robot);
    // The first start is held back by the ad, so no game has been entered yet. Once the ad closes,
    // the mode is 1 from the first call and not 3 from the second, and the state is entered once.
    EXPECT_FALSE(StateController::IsIn<GameplayState>());
    EXPECT_NE(CloseAd(), "");

    EXPECT_EQ(Flow::CurrentGameInfo()->GameModeIndex, twoGrids);
    EXPECT_EQ(Logged("GameplayState : Enter State"), 1);
}

TEST_F(GameflowControllerTest, FromTheThirdRoundOnARoundWaitsForAnInterstitial)
{
    StartWithInterstitialAt("N_I4");
    int started = 0;
    const auto startRound = [&] { Flow::StartNewRound(AppOwner(), [&] { ++started; }); };

    for (int round = 0; round < 3; ++round)
        startRound();
    // The first two rounds start at once, while the third call's callback is kept until the ad
    // closes, which takes the count from 2 to 3.
    EXPECT_EQ(started, 2);
    EXPECT_NE(CloseAd(), "");
    EXPECT_EQ(started, 3);
    EXPECT_EQ(Logged("trigger ROUND_START"), 3);

    // A new game begins the count of rounds again. Otherwise this fourth round would wait for an
    // ad as the third did, and started would stay at 3.
    Flow::StartOrContinueGame(AUTO, solo);
    Flow::OnNewGameStarted("GT_Solo");
    startRound();
    EXPECT_EQ(started, 4);
}

} // namespace
