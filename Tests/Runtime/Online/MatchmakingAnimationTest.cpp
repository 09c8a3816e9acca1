/*
 * Runs two matchmaking animations on small inline scenes and samples scale, height, opacity and
 * running state at chosen moments. Each Animate returns a task whose end is part of what is
 * tested. The waits add up from the start of the animation, so changing one shifts every later
 * sample.
 */
#include "Runtime/Online/UI/OnlineMultiplayerMatchmakingAnimation.h"
#include "Runtime/Online/UI/OnlineMultiplayerMatchmakingScreen_Yatzy.h"

#include "Tests/Support/EngineTest.h"

namespace Vorlane::OnlineMultiplayer::UI {
namespace {

using MatchmakingAnimationTest = Testing::EngineTest;

TEST_F(MatchmakingAnimationTest, TheVersusEndsWithItsLastMovementWhileTheNamesMayStillFade)
{
    Node* panel = Build(R"(Node {
        width: 300; height: 600
        OnlineMultiplayerMatchmakingAnimation {
            playerAvatarObject: mine; opponentAvatarObject: theirs
            playerUsernameObject: myName; opponentUsernameObject: theirName
            vsIcon: emblem; vsInnerCircle: inner; vsOuterCircle: outer
            playerUIsTimecode: Qt.point(0, 2); playerUsernamesIN: Qt.point(0.2, 0.6); playerUsernamesOUT: Qt.point(2.6, 3)
            vsInnerCircleIN: Qt.point(0.3, 0.7); vsInnerCircleOUT: Qt.point(2.1, 2.5)
            vsOuterCircleIN: Qt.point(0.4, 0.8); vsOuterCirclePULSE: Qt.point(1, 2); vsOuterCircleOUT: Qt.point(2, 2.4)
            vsIconIN: Qt.point(0.4, 0.9); vsIconOUT: Qt.point(2, 2.3)
        }
        Node { id: mine; Node { id: myName } }
        Node { id: theirs; Node { id: theirName } }
        Node { id: emblem } Node { id: inner } Node { id: outer }
    })");
    const Task<> versus = panel->GetComponentInChildren<OnlineMultiplayerMatchmakingAnimation>()->Animate();
    // The animation object is not among the child nodes, so the indices count the Nodes alone:
    // mine 0, theirs 1, emblem 2.
    auto* emblem = panel->ChildNodes().at(2);

    Wait(1.2);
    EXPECT_DOUBLE_EQ(emblem->scale(), 1) << "the emblem has popped in";
    // Now at 2.45 s: the emblem has been on its way out until 2.3 s, but the inner circle moves
    // until 2.5 s and keeps the task running.
    Wait(1.25);
    EXPECT_TRUE(versus.IsRunning());
    EXPECT_DOUBLE_EQ(emblem->scale(), 2) << "the emblem leaves at its first scale";
    // At 2.55 s the last movement is over, while the names begin to fade only at 2.6 s.
    Wait(0.1);
    EXPECT_FALSE(versus.IsRunning());
    EXPECT_DOUBLE_EQ(panel->ChildNodes().at(0)->ChildNodes().at(0)->opacity(), 1) << "the names fade later";
}

TEST_F(MatchmakingAnimationTest, DiceRainOneAfterAnotherAndTheLastLandsAtTheEnd)
{
    Node* rain = Build(R"(Node {
        height: 100
        OnlineMultiplayerMatchmakingScreen_Yatzy { dice: [a, b, c, d, e]; delay: 0.2; diceRain: Qt.point(0.5, 2.5) }
        Node { id: a } Node { id: b } Node { id: c } Node { id: d } Node { id: e }
    })");
    const Task<> falling =
        rain->GetComponentInChildren<Yatzy::OnlineMultiplayer::UI::OnlineMultiplayerMatchmakingScreen_Yatzy>()
            ->Animate();
    const auto height = [&](int die) { return rain->ChildNodes().at(die)->AnchoredPosition().y(); };

    Wait(0.45);
    EXPECT_DOUBLE_EQ(height(0), 70) << "above the screen until the rain starts";
    // Each fall lasts 2 - 0.8 = 1.2 s: die i lands at 1.7 + 0.2 i.
    Wait(1.3);
    // At 1.75 s the first die has landed, due at 1.7 s, and the second, due at 1.9 s, is still
    // falling.
    EXPECT_DOUBLE_EQ(height(0), -70);
    EXPECT_GT(height(1), -70);
    Wait(0.7);
    // At 2.45 s the last die is just short of its landing at 2.5 s, and so the task has not ended.
    EXPECT_TRUE(falling.IsRunning());
    Wait(0.1);
    EXPECT_FALSE(falling.IsRunning());
    EXPECT_DOUBLE_EQ(height(4), -70);
}

} // namespace
} // namespace Vorlane::OnlineMultiplayer::UI
