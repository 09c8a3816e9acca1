/*
 * Runs the countdown that starts a new game by itself, and checks its caption and how often it
 * acts. SetUp sets the time before it builds the component, and each test then starts the
 * countdown and moves the clock.
 */
#include "Runtime/EndGame/UI/VL_EndGameAutoContinue.h"

#include "Runtime/Localization/LocalizationController.h"
#include "Tests/Support/ServiceTest.h"

namespace Vorlane::EndGame::UI {
namespace {

class VL_EndGameAutoContinueTest : public Testing::ServiceTest {
protected:
    void SetUp() override
    {
        // The part of a second shows the rounding: 4.5 seconds left read as "5x".
        RemoteConfigController::OverrideDefault(RCVorlaneInternal::RCVL_ENDGAME_AUTO_NEWGAME_TIMER, "4.5");
        StartServices<LocalizationController>();
        // No shipped screen counts down, so any text with one argument serves as the caption.
        countdown = Build(R"(LocalizedText {
            id: label; objectName: "caption"; width: 200; key: "GM_GamePlay_GridMultiplier"; args: ["0"]
            VL_EndGameAutoContinue { newGameButtonText: label }
        })")
                        ->GetComponent<VL_EndGameAutoContinue>();
    }

    void Start()
    {
        countdown->StartAutoContinueTimer([this] { ++continued; });
    }

    VL_EndGameAutoContinue* countdown = nullptr;
    int continued = 0;
};

TEST_F(VL_EndGameAutoContinueTest, CountsWholeSecondsDownAndThenActs)
{
    EXPECT_EQ(TextOf("caption"), "5x");
    Start();
    // Leaves 0.1 of the 4.5 seconds, which still shows as 1. The next 0.2 pass the end.
    Wait(4.4);
    EXPECT_EQ(TextOf("caption"), "1x");
    EXPECT_EQ(continued, 0);
    Wait(0.2);
    EXPECT_EQ(TextOf("caption"), "0x");
    EXPECT_EQ(continued, 1);
}

TEST_F(VL_EndGameAutoContinueTest, ACancelHoldsForGood)
{
    Start();
    Wait(2);
    countdown->Cancel();
    // A start after a cancel is refused and logs the cancellation a second time. The caption stays
    // at 3, for the 2.5 seconds that were left.
    Start();
    Wait(6);
    EXPECT_EQ(TextOf("caption"), "3x");
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(Logged("AutoContinue Cancelled"), 2);
}

TEST_F(VL_EndGameAutoContinueTest, LeavingTheScreenCancels)
{
    Start();
    // Destroying the node has to cancel too, or the callback would run for a screen that is gone.
    Destroy(countdown->node());
    Wait(6);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(Logged("AutoContinue Cancelled"), 1);
}

} // namespace
} // namespace Vorlane::EndGame::UI
