/*
 * Plays online matches from the search for an opponent to the board, and cuts the connection at
 * different points along the way. The fixture's StartSearch leads from Home to the search screen,
 * after which the versus panel and then the board follow by themselves. The opponent is a made-up
 * profile played by a robot, so its level, its name and its turns can be checked without a second
 * player. The last test runs the same path for several screen sizes and languages to see that
 * names fit.
 */
#include "Platform/Data/UserNames.h"
#include "Platform/Device/Device.h"
#include "Platform/Engine/Node.h"
#include "Platform/Engine/Stage.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Animation/AnimationController.h"
#include "Runtime/Debug/DebugInternal.h"
#include "Runtime/Online/OnlineMultiplayerController.h"
#include "Runtime/Online/OnlineStatusController.h"
#include "Runtime/Online/PlayerProfile.h"
#include "Runtime/Online/UI/OnlineMultiplayerMatchmakingScreen.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"
#include "Runtime/YatzyGame/YatzyGameData.h"
#include "Tests/Support/GameJourney.h"

#include <QFontMetricsF>

namespace Testing {
namespace {

using namespace Vorlane;
using OnlineMultiplayer::OnlineMultiplayerController;

class OnlineMatchTest : public GameJourney {
protected:
    // Returns with the search still running and about half a second of it used up, which tests
    // that measure its length have to count in.
    void StartSearch()
    {
        StartAtHome();
        Tap("mode-4");
        WaitFor([&] { return Sees("searchText"); }, "the search");
        Wait(0.5);
    }

    // Permits the messages about failed loading before the connection goes, as they may come at
    // once. It does not wait for the app to notice, so the caller has to let frames pass.
    void GoOffline()
    {
        AllowLog("failed to load.");
        Device::SetOnline(false);
    }

    // Two separate windows: the notice about the connection can be closed, and the one with the
    // button for leaving then still blocks the game.
    bool IsBlocked() { return Sees("btnLeaveGame"); }
    bool SaysDisconnected() { return Reads("No connection"); }
};

TEST_F(OnlineMatchTest, AMatchRunsFromTheSearchToTheEndScreen)
{
    StartSearch();
    Shot("online-search");
    WaitFor([&] { return Sees("opponentUsernameLabel"); }, "the opponent");
    Wait(1.2);
    Shot("online-versus");
    const auto opponent = OnlineMultiplayerController::OpponentProfile().value();
    EXPECT_EQ(TextOf("opponentUsernameLabel"), opponent.Username);
    // A new player is at level 1, and opponents lie at most three levels away but not below 1,
    // which gives 1 to 4.
    EXPECT_THAT(TextOf("opponentLevel").toInt(), testing::AllOf(testing::Ge(1), testing::Le(4)));

    WaitForScene("GamePlay");
    Shot("online-board");
    EXPECT_FALSE(Sees("opponentUsernameLabel"));
    EXPECT_TRUE(Reads(opponent.Username));
    PlayToEndScreen();
    // The first score belongs to player 0, the user, and the second to player 1, the opponent.
    // Both have to match the totals counted from the game itself.
    EXPECT_EQ(TextOf("P1ScoreTxt").toInt(), CountedTotal(0));
    EXPECT_EQ(TextOf("P2ScoreTxt").toInt(), CountedTotal(1));
}

TEST_F(OnlineMatchTest, TheSearchLastsAsLongAsConfigured)
{
    // The least and the most seconds are the same, which leaves nothing to chance.
    config["RCVL_ONLINE_MULTIPLAYER_CONFIG"] = R"({"MatchmakingDuration": [5, 5]})";
    StartSearch();
    // With the half second inside StartSearch this makes about 4.9 seconds, just short of the 5
    // configured. The next wait brings it to about 5.4, just past them.
    Wait(4.4);
    EXPECT_TRUE(Sees("searchText"));
    Wait(0.5);
    EXPECT_FALSE(Sees("searchText")) << "the versus panel has taken its place";
}

TEST_F(OnlineMatchTest, TheOpponentIsMadeUpAroundThePlayersOwnLevel)
{
    using OnlineMultiplayer::PlayerProfile;
    config["RCVL_PLAYERPROFILE_LEVELS"] = R"({"LevelXPRequirements": [10]})";
    StartAtHome();
    const auto drawLevels = [] {
        std::map<int, int> drawn;
        // Seven levels are possible, from three below to three above, so 700 draws give about 100
        // for each and a level that is never drawn is very unlikely.
        for (int draw = 0; draw < 700; ++draw) {
            const PlayerProfile opponent = PlayerProfile::GetRandomFakeProfile();
            EXPECT_FALSE(opponent.Username.isEmpty());
            EXPECT_TRUE(std::ranges::count(PlayerProfileController::Avatars(), opponent.AvatarImageAddress()) > 0)
                << opponent.AvatarName.toStdString();
            ++drawn[opponent.Level];
        }
        return drawn;
    };
    // A map is sorted by key, so the levels come out in ascending order and compare directly with
    // the lists below.
    const auto levels = [](const std::map<int, int>& drawn) {
        std::vector<int> seen;
        for (const int level : std::views::keys(drawn))
            seen.push_back(level);
        return seen;
    };

    const std::map<int, int> nearLevelOne = drawLevels();
    EXPECT_EQ(levels(nearLevelOne), (std::vector{1, 2, 3, 4}));
    // From level 1 the seven results are -2 to 4, and four of them count as 1, about 400 of 700
    // draws. Spread evenly over levels 1 to 4 it would be about 175, so 330 tells the two apart.
    EXPECT_GT(nearLevelOne.at(1), 330) << "the draws below level 1 count as level 1";

    // The single requirement of 10 applies to every level here, so 90 points lift the player nine
    // levels, from 1 to 10. The task is kept and waited for, as the level is read right after.
    const Task<> grant = PlayerProfileController::GrantXP(90, false);
    WaitFor([&] { return !grant.IsRunning(); });
    ASSERT_EQ(PlayerProfileController::CurrentLevel(), 10);
    EXPECT_EQ(levels(drawLevels()), (std::vector{7, 8, 9, 10, 11, 12, 13}));
}

TEST_F(OnlineMatchTest, TheOpponentWaitsWhileThereIsNoConnection)
{
    StartAtHome();
    StartGame(Mode::Online);
    PlayTurn();
    GoOffline();
    Wait(5);
    Shot("online-disconnected");
    EXPECT_TRUE(SaysDisconnected());
    Tap("btnClose");
    // Together with the wait before, the opponent has had 15 seconds for its turn and still must
    // not have rolled.
    Wait(10);
    Shot("online-blocked");
    EXPECT_TRUE(IsBlocked());
    EXPECT_FALSE(CanTap("btnReplay"));
    EXPECT_TRUE(RunningGame().activePlayer().isRobotPlayer() && RunningGame().activePlayer().BeforeFirstRoll());

    Device::SetOnline(true);
    // The turn comes back to the user only if the opponent takes up its own again after the
    // reconnection.
    EXPECT_TRUE(WaitForTurn());
    EXPECT_FALSE(IsBlocked());
}

TEST_F(OnlineMatchTest, AFlickeringConnectionLeavesNoWindowBehind)
{
    StartAtHome();
    StartGame(Mode::Online);
    // Tries a reconnection at once, after a few frames and after more of them, so that it meets
    // the windows at different stages of opening. The loss is raised twice, and a single
    // reconnection still has to clear everything. The device itself stays online.
    for (const int framesOffline : {0, 3, 15}) {
        OnlineStatusController::Disconnected.Raise();
        OnlineStatusController::Disconnected.Raise();
        Frames(framesOffline);
        OnlineStatusController::Reconnected.Raise();
        Wait(1);
        EXPECT_FALSE(IsBlocked() || SaysDisconnected()) << "after " << framesOffline << " frames";
    }
}

TEST_F(OnlineMatchTest, ASearchThatLosesTheConnectionEndsOnABoardThatCanBeLeft)
{
    StartSearch();
    GoOffline();
    Frames(1);
    EXPECT_FALSE(Sees("searchText")) << "the search screen goes with the connection";
    // The journey still goes on to the board, but without an opponent, so leaving is the only way
    // on. Each message is logged once, which shows that the search was stopped a single time.
    WaitForScene("GamePlay");
    Wait(1);
    EXPECT_EQ(Logged("Abort Matchmaking routine"), 1);
    EXPECT_EQ(Logged("Matchmaking Cancelled"), 1);
    EXPECT_FALSE(Sees("searchText") || OnlineMultiplayerController::OpponentProfile());

    Tap("btnClose");
    Tap("btnLeaveGame");
    WaitForScene("Home");
    Wait(1);
    EXPECT_FALSE(IsBlocked() || SaysDisconnected() || HasGameToContinue());
}

TEST_F(OnlineMatchTest, ALostConnectionTakesTheSearchScreenAwayBeforeTheSearchStops)
{
    StartSearch();
    auto* screen = Animations::AnimationController::AnimationRoot()
                       ->GetComponentInChildren<OnlineMultiplayer::UI::OnlineMultiplayerMatchmakingScreen>();
    ASSERT_TRUE(screen);
    // Held through a Ref because the node goes away during the test. The handler below takes an
    // empty Ref and a node being destroyed both as gone.
    const Ref<Platform::Node> screenNode = screen->node();
    // What the search still sees of its screen when it is told to stop, and when it gives up.
    QStringList goneWhen;
    QObject listener;
    DebugInternal::OnLog.Subscribe(&listener, [&](const Vorlane::Log& entry) {
        for (const char* line : {"Abort Matchmaking routine", "Matchmaking Cancelled"}) {
            if (entry.Message.contains(line) && (!screenNode || screenNode->IsBeingDestroyed()))
                goneWhen << line;
        }
    });
    GoOffline();
    WaitFor([&] { return Logged("Matchmaking Cancelled") > 0; }, "the end of the search");
    // A line is noted only if the screen was gone when it was logged. If the screen outlived the
    // first message, the list would hold just the second.
    EXPECT_EQ(goneWhen, (QStringList{"Abort Matchmaking routine", "Matchmaking Cancelled"}));
}

TEST_F(OnlineMatchTest, AFailedSearchTakesItsScreenAway)
{
    // Only one of the two numbers is given, so the search fails with the expected message. The
    // roll afterwards shows that no search screen is left covering the board.
    config["RCVL_ONLINE_MULTIPLAYER_CONFIG"] = R"({"MatchmakingDuration": [5]})";
    ExpectLog("A duration needs its least and its most seconds");
    StartAtHome();
    StartGame(Mode::Online);
    Roll();

    StartAtHome();
    EXPECT_FALSE(HasGameToContinue()) << "an online game is never saved";
}

/// Whether the label can show the whole of every name at the size that it asks for.
testing::AssertionResult ShowsEveryName(const Platform::Label& label)
{
    // Takes the font of the label's inner text item but sets the size that the label asks for, so
    // that text shrunk to fit does not pass.
    QFont font = label.childItems().first()->property("font").value<QFont>();
    font.setPixelSize(label.property("fontSize").toInt());
    const QFontMetricsF metrics(font);
    const QStringList names = Platform::UserNames::Every();
    // Compares the drawn width and not the number of letters. If the widest name fits, all the
    // others do too.
    const QString widest =
        *std::ranges::max_element(names, {}, [&](const QString& name) { return metrics.horizontalAdvance(name); });
    if (metrics.horizontalAdvance(widest) <= label.width())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << widest.toStdString() << "\" needs "
                                       << metrics.horizontalAdvance(widest) << " points of " << label.width();
}

class OpponentNameTest : public OnlineMatchTest,
                         public testing::WithParamInterface<std::tuple<std::pair<int, int>, std::string>> {};

TEST_P(OpponentNameTest, EveryNameThatTheGameHandsOutFitsWhereItIsShown)
{
    const auto [size, locale] = GetParam();
    // Size and language are set before the search is started, since that also starts the app.
    std::tie(setup.profile.width, setup.profile.height) = size;
    setup.profile.locale = QString::fromStdString(locale);
    StartSearch();
    WaitFor([&] { return Sees("opponentUsernameLabel"); }, "the opponent");
    const QString name = OnlineMultiplayerController::OpponentProfile().value().Username;
    // Finds a visible label whose text is exactly the one given, or gives nullptr. It is called
    // again on the board because the label of the search screen has gone by then.
    const auto labelShowing = [&](const QString& text) {
        const auto labels = Platform::Stage::Root()->findChildren<Platform::Label*>();
        const auto found = std::ranges::find_if(
            labels, [&](const auto* label) { return label->isVisible() && label->PlainText() == text; });
        return found == labels.end() ? nullptr : *found;
    };
    EXPECT_TRUE(ShowsEveryName(*labelShowing(name))) << "on the search screen";

    WaitForScene("GamePlay");
    Wait(1);
    Shot(QString("online-names-%1-%2").arg(setup.profile.width).arg(setup.profile.locale));
    const Platform::Label* title = labelShowing(name);
    ASSERT_TRUE(title) << "the column of the opponent";
    // First the name that was actually drawn must not be cut off, then the widest possible one has
    // to fit as well.
    EXPECT_FALSE(title->childItems().first()->property("truncated").toBool());
    EXPECT_TRUE(ShowsEveryName(*title)) << "above the opponent's column";
}

// Two sizes and seven languages make 14 runs.
INSTANTIATE_TEST_SUITE_P(, OpponentNameTest,
                         testing::Combine(testing::Values(std::pair{360, 640}, std::pair{390, 844}),
                                          testing::Values("en", "de", "es", "fr", "it", "pt", "ru")));

} // namespace
} // namespace Testing
