/*
 * Tests the end screen: who stands on the podium, which messages and scores it shows, and what it
 * pays. Open writes a small reward configuration, starts the app, fills one box for each player
 * and shows the screen, noting gems and experience beforehand. The tests then wait for a stage,
 * leave early or watch the video, and compare the balance with the noted one.
 */
#include "Runtime/YatzyGame/UI/EndGameScreen/EndGameScreen.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/AssetBundles/ABAddress.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Misc/VL_ColorSettings.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"
#include "Runtime/State/HomeState.h"
#include "Runtime/State/StateController.h"
#include "Runtime/YatzyGame/UI/EndGameScreen/EndGameScreenReward.h"
#include "Tests/Runtime/YatzyGame/UI/BoardFixture.h"

namespace Yatzy::UI {
namespace {

using enum GameplayType;

// These three repeat the amounts in the configuration that Open writes, so both have to change
// together.
constexpr int winGems = 7;
constexpr int loseGems = 2;
constexpr int extraGems = 30;

class EndGameScreenTest : public BoardFixture {
protected:
    /// No game has been started through the game flow, and no opponent has been found.
    void Open(GameplayType type, FacePlan mine, FacePlan theirs = {})
    {
        // Set before OpenBoard, which starts the app. The entry names GT_Solo alone, yet the
        // outcome test expects the same amounts in the other modes.
        config["RCVL_GAME_REWARD_CONFIG"] = R"({"GameRewardConfigs": [{"GameModeName": "GT_Solo",
            "BaseReward": {"Currencies": {"GEMS": 7}}, "LoseReward": {"Currencies": {"GEMS": 2}},
            "ExtraReward": {"Currencies": {"GEMS": 30}}}]})";
        // Without a list of levels, no level-up adds to the gems.
        config["RCVL_PLAYERPROFILE_LEVELS"] = R"({"LevelXPRequirements": [], "XPGains": {"GameEnd": 40}})";
        game = {};
        OpenBoard(type);
        Fill(Me(), 12, mine);
        if (HasOpponent(type))
            Fill(game.gamePlayers[1], 12, theirs);
        // Read once the app is running and before the earnings are kept below, so the difference
        // is what this game paid.
        gemsBefore = Gems();
        experienceBefore = PlayerProfileController::XP();
        // As the game does when its last box is filled.
        showing = Instantiate<EndGameScreen>("EndGameScreenView", canvas)
                      ->Show(game, EndGame::GameEarnings::Keep(EndGameScreen::IsWon(game)), false);
    }

    // A failed ASSERT leaves just this helper, and the calling test goes on.
    void WaitForButtons()
    {
        WaitFor([this] { return !showing.IsRunning(); }, "the end screen's buttons");
        ASSERT_TRUE(showing.HasSucceeded());
    }

    static int Gems()
    {
        return Currencies::VirtualCurrenciesController::GetCurrency(Currencies::VirtualCurrencyType::GEMS).amount();
    }

    // The close button is tapped after 5.2 seconds. On return the extra gems are not paid yet, as
    // the animation that brings them is still to finish.
    void WatchExtraVideo()
    {
        Tap("ExtraRewardButton");
        Wait(5.2);
        Tap("btnCloseAd");
        Wait(0.5);
    }

    Task<> showing;
    int gemsBefore = 0;
    int experienceBefore = 0;
};

TEST_F(EndGameScreenTest, TheOutcomeDecidesPodiumMessageAndReward)
{
    setup.profile.width = 360;
    setup.profile.height = 640;
    constexpr FacePlan low{1, 1, 1, 2, 2};
    constexpr FacePlan high{6, 6, 6, 5, 5};
    struct Case {
        const char* name;
        GameplayType type;
        FacePlan mine, theirs;
        bool win;
        // The portrait expected at the winners' place. A tie looks for portrait-1, the second one;
        // the other cases look for portrait-0, even in the game the player loses.
        const char* onPodium;
        const char* result;
    };
    // Chance adds up the dice: 1+1+1+2+2 is 7 and 6+6+6+5+5 is 28. A solo game counts as won even
    // with 7, while a tie does not and pays the 2 gems of a loss.
    for (const Case& each : {Case{"solo", GT_Solo_Double, low, {}, true, "portrait-0", "7"},
                             Case{"beaten", GT_VsRobot, low, high, false, "portrait-0", "7 – 28"},
                             Case{"tie", GT_VsLocal, high, high, false, "portrait-1", "28 – 28"},
                             Case{"online", GT_FakeOnline, high, low, true, "portrait-0", "28 – 7"}}) {
        SCOPED_TRACE(each.name);
        Open(each.type, each.mine, each.theirs);
        Wait(0.25);
        Shot(QString("end-count-") + each.name);
        // With no opponent found, the online game falls back to this word as a name.
        EXPECT_EQ(Reads("Opponent"), each.type == GT_FakeOnline);
        Wait(2.2);
        EXPECT_EQ(Reads("Victory!"), each.win);
        EXPECT_EQ(
            canvas->findChild<Node*>("victoryRibbon")->GetComponentInChildren<Label>()->OutlineColor(),
            VL_ColorSettings(VL_Color::secondary, VL_ColorVariant::variant_100, VL_ColorShade::Lighter).GetColor());
        Shot(QString("end-podium-") + each.name);

        WaitForButtons();
        Shot(QString("end-") + each.name);
        EXPECT_NE(canvas->findChild<Node*>("winnerUIAnchor")->findChild<Node*>(each.onPodium), nullptr);
        EXPECT_EQ(TextOf("txtFinalScore"), each.result);
        EXPECT_EQ(Reads("Well played!"), each.win);
        EXPECT_EQ(Gems() - gemsBefore, each.win ? winGems : loseGems);
    }
}

TEST_F(EndGameScreenTest, APlayersNameIsShownAsTyped)
{
    // If the name were taken as rich text, its tags would disappear and the label would not read
    // as typed.
    const QString name = R"(<b>Ada</b> & <img src="file:///etc/passwd">)";
    // Open starts the app again, so the name also has to outlast that.
    StartAtHome();
    PlayerProfileController::SetUsername(name);
    Open(GT_VsRobot, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 6});
    Wait(0.25);
    EXPECT_TRUE(Reads(name));
}

TEST_F(EndGameScreenTest, LeavingAtAnyMomentCostsNeitherTheRewardNorTheExperience)
{
    // The moments run from the first frames to long after the opening animations. The exact sum
    // shows that the reward is neither lost nor paid a second time.
    for (const double seconds : {0.1, 4.5, 7.0, 12.0}) {
        SCOPED_TRACE(seconds);
        Open(GT_Solo, {1, 2, 3, 4, 6});
        Wait(seconds);
        StateController::SetState<HomeState>(true).Forget();
        Wait(10);
        EXPECT_EQ(Gems() - gemsBefore, winGems);
        EXPECT_EQ(PlayerProfileController::XP() - experienceBefore, 40);
    }
}

TEST_F(EndGameScreenTest, AWatchedVideoPaysOnceWhetherThePlayerStaysLeavesOrQuits)
{
    // The player stays on the screen, goes home, or starts the app anew while the extra gems are
    // still on their way.
    const std::array<std::function<void()>, 3> afterTheVideo{
        [] {},
        [] { StateController::SetState<HomeState>(true).Forget(); },
        [this] { StartAtHome(); },
    };
    for (const auto& next : afterTheVideo) {
        Open(GT_Solo, {1, 2, 3, 4, 6});
        WaitForButtons();
        const int before = Gems();
        WatchExtraVideo();
        ASSERT_EQ(Gems(), before) << "the animation comes first";
        next();
        Wait(10);
        EXPECT_FALSE(Sees("ExtraRewardButton"));
        // A fresh start comes before the final count in all three cases, so a payment repeated at
        // startup would be noticed.
        StartAtHome();
        EXPECT_EQ(Gems(), before + extraGems);
    }
}

TEST_F(EndGameScreenTest, ARewardItemCountsOnFromWhatItShows)
{
    OpenBoard(GT_Solo);
    auto* item = Instantiate<EndGameScreenReward>("EndGameScreenRewardView", canvas);
    item->Init(ABAddress("scoresheet", "Bonus"), 10);
    // From 10, adding 5 twice must read 15 and then 20. Counting from the initial amount again
    // would show 15 both times.
    for (const char* total : {"+15", "+20"}) {
        item->IncreaseAmount(5, 0.5).Forget();
        Wait(0.6);
        EXPECT_EQ(TextOf("rewardAmount"), total);
    }
}

} // namespace
} // namespace Yatzy::UI
