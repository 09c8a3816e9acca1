/*
 * Tests how dice react to taps, tumble, are held by the robot and fly to a tile. Each test opens a
 * board, shows a fixed throw and then checks the held values in the game or the state of the
 * returned task at chosen times. Most animations run on after the call, so the waits are part of
 * what is tested.
 */
#include "Runtime/YatzyGame/UI/Die/YatzyDiceGO.h"
#include "Tests/Runtime/YatzyGame/UI/BoardFixture.h"

namespace Yatzy::UI {
namespace {

using enum GameplayType;
using testing::ElementsAre;

class DiceViewTest : public BoardFixture {
protected:
    std::vector<int> Held() { return game.activePlayer().DiceGameHand.HeldValues(); }
    // Tile 12 is chance, which takes any throw. The task runs for as long as the dice are in
    // flight.
    Task<> Submit() { return hand->SubmitHand(sheet->GetScoreTile(12, game.gamePlayType, Me())); }
};

TEST_F(DiceViewTest, OnlyAHumansDiceOnTheTableTakeTaps)
{
    OpenBoard(GT_VsRobot);
    ShowThrow({1, 2, 3, 4, 6});
    // Kept as a point, since a hidden die can no longer be looked up by name.
    const QPointF secondDie = Phone().Find("die-1")->rect.center();
    Tap("die-0");
    Tap("die-4");
    // The second tap on die 0 releases it again, which leaves die 4 with its 6.
    Tap("die-0");
    EXPECT_THAT(Held(), ElementsAre(6));

    hand->HideHand();
    Phone().Tap(secondDie);
    EXPECT_THAT(Held(), ElementsAre(6));

    game.activePlayerIndex = 1;
    ShowThrow({1, 2, 3, 4, 6});
    Phone().Tap(secondDie);
    EXPECT_THAT(Held(), ElementsAre());
}

TEST_F(DiceViewTest, HeldDiceDoNotTumble)
{
    OpenBoard(GT_Solo);
    ShowThrow({1, 2, 3, 4, 6});
    // For the human player, index 0, holding takes effect at once, with no task left running.
    EXPECT_FALSE(hand->HoldDices({0, 1, 2, 3, 4}, 0).IsRunning());
    const auto allHeld = hand->RevealHand(true);
    Frames(1);
    EXPECT_TRUE(allHeld.HasSucceeded());

    // Releases one die, so that the next reveal has something to tumble.
    Tap("die-2");
    const auto reveal = hand->RevealHand(true);
    Wait(0.2);
    Shot("tumble");
    EXPECT_TRUE(reveal.IsRunning());
    Wait(0.4);
    EXPECT_TRUE(reveal.HasSucceeded());
}

TEST_F(DiceViewTest, TheRobotReleasesThenHoldsOneByOneUntilItLosesTheMove)
{
    OpenBoard(GT_VsRobot);
    game.activePlayerIndex = 1;
    ShowThrow({1, 2, 3, 4, 6});
    hand->dices[0]->SetHeld(true);

    hand->HoldDices({3, 1, 4}, 1).Forget();
    Wait(0.5);
    // Die 0 is released first, then dice 3, 1 and 4 are to be held a second apart. Held values
    // come in the order of the dice, so the 2 of die 1 stands before the 4 of die 3 although it
    // was held later. The 6 is still to come when the turn changes, and must not be held in the
    // new throw.
    for (const std::vector<int>& expected : std::vector<std::vector<int>>{{1}, {}, {4}}) {
        EXPECT_EQ(Held(), expected);
        Wait(1);
    }
    EXPECT_THAT(Held(), ElementsAre(2, 4));

    game.activePlayerIndex = 0;
    ShowThrow({1, 2, 3, 4, 6});
    Wait(2);
    EXPECT_THAT(Held(), ElementsAre());
}

TEST_F(DiceViewTest, ATapSkipsTheFlightAtAnyPointAndFreesTheBoard)
{
    OpenBoard(GT_Solo);
    for (const double tapAfter : {0.05, 0.5, 0.9}) {
        ShowThrow({1, 2, 3, 4, 6});
        const auto flight = Submit();
        Wait(tapAfter);
        Shot(QString("flight-%1").arg(tapAfter));
        ASSERT_TRUE(flight.IsRunning());
        Phone().Tap(QPointF(195, 400));
        Frames(2);
        EXPECT_TRUE(flight.HasSucceeded()) << tapAfter;
        Wait(0.3);
        EXPECT_TRUE(CanTap("tile-0-0"));
    }

    const auto flight = Submit();
    Wait(1.4);
    EXPECT_TRUE(flight.HasSucceeded());
    EXPECT_TRUE(CanTap("tile-0-0"));
}

} // namespace
} // namespace Yatzy::UI
