/*
 * Plays reward pop-ups, currency flights, counters and end banners on the running app and checks
 * what they show, when they take taps and what their tasks return. The pop-ups, flights and
 * banners play under one shared animation root, so tests search that root for parts and expect it
 * to be empty afterwards. A pop-up's task ends only after it has been closed, hence the pattern of
 * starting it, tapping and then calling Finish. The amounts shown are presentation only, and
 * paying out is left to the caller.
 */
#include "Platform/Engine/Templates.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Animation/AnimationController.h"
#include "Runtime/Currencies/UI/VCDisplayer.h"
#include "Runtime/Rewards/UI/GenericRewardDisplay.h"
#include "Tests/Runtime/Rewards/RewardsJourney.h"

#include <QLineF>

using namespace Vorlane;
using namespace Vorlane::Animations;
using Currencies::UI::VCDisplayer;

namespace Testing {
namespace {

class AnimationTest : public RewardsJourney {
protected:
    void SetUp() override
    {
        StartAtHome();
        Wait(1);
    }

    static Reward Mixed() { return {{{Currency::GEMS, 20}, {Currency::EXTRA_ROLL, 2}}}; }
    // Counts every child of the root, including a widget that a test has put there itself, so such
    // a widget must be destroyed before this can hold.
    static bool NothingPlays() { return AnimationController::AnimationRoot()->ChildNodes().empty(); }
};

TEST_F(AnimationTest, GemsAreCountedIntoTheWalletQuicklyHoweverMany)
{
    // With neither base nor extra gems there is nothing to tap: the result is read straight away
    // and is false.
    EXPECT_FALSE(AnimationController::PlayRewardAnimation(Gems(0), Gems(0), true).Result());

    for (const int gems : {12, 100'001}) {
        const auto popup = AnimationController::PlayRewardAnimation(Gems(gems), false);
        // Both amounts get the same filming time, so 100,001 gems must be fully counted as soon as
        // 12 are.
        Film(Format("gems-{0}", gems), 10, 0.3);
        EXPECT_EQ(TextOf("gemCountText"), Format("+{0}", gems));
        Tap("continueButton");
        Finish(popup);
    }
    EXPECT_TRUE(NothingPlays());
    EXPECT_EQ(Earned(), 0) << "the caller pays";
}

TEST_F(AnimationTest, EveryGemFallsFromTheSourceAndIsCountedIntoAWalletThatGrowsWithIt)
{
    const auto popup = AnimationController::PlayRewardAnimation(Gems(10), false);
    Node* root = AnimationController::AnimationRoot()->ChildNodes().front();
    const auto* source = root->findChild<QQuickItem*>("gemSource");
    const auto* wallet = root->findChild<QQuickItem*>("wallet");
    const auto centre = [](const QQuickItem* item) {
        return item->mapToScene({item->width() / 2, item->height() / 2});
    };

    // Taken before a gem appears, so a front child that is not in this list is a gem.
    const std::vector<Node*> parts = root->ChildNodes();
    // The newest gem goes behind the rest of the pop-up. A gem that has gone may leave its address to a later one.
    const Node* newest = nullptr;
    int gems = 0;
    QStringList counts;
    while (!Sees("continueButton")) {
        Frames(1);
        // The exchange compares and remembers in one step, so a gem that stays in front for
        // several frames is counted once. It runs only for nodes outside the snapshot, so an
        // original part coming to the front leaves the remembered gem as it was.
        if (const Node* first = root->ChildNodes().front();
            std::ranges::find(parts, first) == parts.end() && std::exchange(newest, first) != first) {
            ++gems;
            EXPECT_LT(QLineF(centre(first), centre(source)).length(), 1);
        }
        // Only changes are recorded. Ten gems therefore give eleven entries, from "0" without a
        // plus sign to "+10".
        if (Sees("gemCountText") && (counts.empty() || counts.back() != TextOf("gemCountText")))
            counts.append(TextOf("gemCountText"));
        // Eleven texts are expected, so reaching twenty means that the text flickers or
        // overshoots, and the loop is left.
        ASSERT_LT(counts.size(), 20);
    }
    EXPECT_EQ(gems, 10);
    EXPECT_EQ(counts, QStringList({"0", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10"}));
    EXPECT_NEAR(wallet->scale(), 1.05, 1e-9);

    // Nothing takes a tap before it can be read.
    EXPECT_FALSE(CanTap("continueButton"));
    // The button is seen but refuses taps at 0.4 seconds and accepts one at about 0.55, which
    // places the end of its fade between the two.
    Wait(0.4);
    EXPECT_FALSE(CanTap("continueButton"));
    Wait(0.15);
    Tap("continueButton");
    Finish(popup);
}

TEST_F(AnimationTest, TheGemOfferTakesATapOnlyOnceItHasFadedIn)
{
    // The second reward is the one on offer. The task's result tells whether it was earned, so
    // leaving by the continue button gives false.
    const auto popup = AnimationController::PlayRewardAnimation(Gems(2), Gems(10), false);
    WaitFor([&] { return Sees("extraRewardButton"); }, "the offer");
    const auto* label = AnimationController::AnimationRoot()->findChild<Platform::Label*>("extraGemsText");
    EXPECT_EQ(label->Text(), R"(10 <sprite name="GemFont_0">)");
    EXPECT_EQ(label->PlainText(), "10 " + QString(QChar::ObjectReplacementCharacter)) << "the gem is drawn";
    Wait(0.4);
    EXPECT_FALSE(CanTap("extraRewardButton"));
    EXPECT_FALSE(CanTap("continueButton"));
    Wait(0.15);
    EXPECT_TRUE(CanTap("extraRewardButton"));
    Tap("continueButton");
    EXPECT_FALSE(Finish(popup));
}

TEST_F(AnimationTest, TheWatchedGemsCountOnFromTheBaseGemsAndTheContinueButtonComesBack)
{
    const auto popup = AnimationController::PlayRewardAnimation(Gems(3), Gems(5), false);
    WaitFor([&] { return CanTap("extraRewardButton"); }, "the offer");
    EXPECT_EQ(TextOf("gemCountText"), "+3");
    EXPECT_TRUE(Sees("bonusMessage"));
    Tap("extraRewardButton");
    WatchVideo();
    // The continue button is back only after the video. By then the text has gone on from +3 by
    // the five extra gems to +8, and the message about the bonus has gone.
    WaitFor([&] { return CanTap("continueButton"); }, "the way on");
    EXPECT_EQ(TextOf("gemCountText"), "+8");
    EXPECT_FALSE(Sees("bonusMessage"));
    Tap("continueButton");
    EXPECT_TRUE(Finish(popup));
}

TEST_F(AnimationTest, MixedCurrenciesFlyToTheCounterInTurn)
{
    // Starting amounts are read first, so the checks hold whatever the wallet contains. The rolls
    // come from the controller rather than from a label, as their counter is on show only for the
    // flight.
    const int extraRolls = Currencies::VirtualCurrenciesController::GetCurrency(Currency::EXTRA_ROLL).amount();
    const int gems = TextOf("count-GEMS").toInt();
    const auto popup = AnimationController::PlayRewardAnimation(Mixed(), true);
    Film("mixed", 14, 0.35);
    EXPECT_EQ(TextOf("count-EXTRA_ROLL").toInt(), extraRolls + 2);
    EXPECT_FALSE(CanTap("add-EXTRA_ROLL"));

    Finish(popup);
    // The extra counter needs a moment after the flight to leave, and the gem counter's add button
    // must then work again.
    Wait(0.5);
    EXPECT_EQ(TextOf("count-GEMS").toInt(), gems + 20);
    EXPECT_FALSE(Sees("count-EXTRA_ROLL"));
    EXPECT_TRUE(CanTap("add-GEMS"));
    EXPECT_TRUE(NothingPlays());
}

TEST_F(AnimationTest, TheExtraRewardTakesAWholeVideoAndCannotBeSkippedMeanwhile)
{
    // The kind of extra reward decides which button closes the pop-up: gems alone use the continue
    // button, mixed currencies the skip button.
    const std::tuple<Reward, QString> popups[] = {{Gems(5), "continueButton"}, {Mixed(), "skipButton"}};
    for (const auto& [extra, closeButton] : popups) {
        const auto declined = AnimationController::PlayRewardAnimation({}, extra, true);
        Tap("extraRewardButton");
        // This viewing does not earn the reward: the offer cannot be tapped again and the task
        // ends with false. The plain WatchVideo() further down earns it and gives true.
        WatchVideo(1);
        Wait(1);
        Shot("offer-" + closeButton);
        Tap(closeButton);
        EXPECT_FALSE(CanTap("extraRewardButton"));
        EXPECT_FALSE(Finish(declined));

        const auto watched = AnimationController::PlayRewardAnimation(Gems(3), extra, true);
        Tap("extraRewardButton");
        // Read from the button's own property while the video is still open, since closing the
        // pop-up now would cut the reward off.
        EXPECT_FALSE(
            AnimationController::AnimationRoot()->findChild<QObject*>(closeButton)->property("interactable").toBool());
        WatchVideo();
        EXPECT_TRUE(Finish(watched));
    }
}

TEST_F(AnimationTest, AFlightEndsEvenWhenItsCounterGoes)
{
    auto* strip = Instantiate<VCDisplayer>("VCDisplayerView", AnimationController::AnimationRoot());
    const auto flight = AnimationController::PlayVCAnimation(Currency::EXTRA_ROLL, 2, strip);
    Frames(3);
    // The target vanishes in mid-flight, three frames after the start. The flight must still
    // succeed, or whoever waits for it would wait for ever. It also takes the strip off the root,
    // without which the last check could not hold.
    Destroy(strip->node());
    Finish(flight);
    EXPECT_TRUE(flight.HasSucceeded());
    EXPECT_TRUE(NothingPlays());
}

TEST_F(AnimationTest, ACounterCatchesUpWhenItIsShownAgain)
{
    Node* strip = VCDisplayer::MainVCDisplayer()->node();
    const int before = TextOf("count-GEMS").toInt();
    // The gems arrive while the counter is inactive. Its text is read directly after it is shown
    // again, with no frame in between, so it has to catch up during activation.
    strip->SetActive(false);
    Currencies::VirtualCurrenciesController::AddGems(7, Currencies::VCReceiveReason::Gift);
    strip->SetActive(true);
    EXPECT_EQ(TextOf("count-GEMS").toInt(), before + 7);
}

TEST_F(AnimationTest, ARewardRowCountsUpWhatItShowsAndAddsWhatItLacks)
{
    auto* row = Instantiate<GenericRewardDisplay>("GenericRewardDisplayView", AnimationController::AnimationRoot());
    row->Init(Gems(30));
    Finish(row->Reveal());
    // The 20 gems join the 30 already shown and make +50, while the two rolls have no entry yet
    // and get one, which leaves two children.
    Finish(row->Append(Mixed()));
    EXPECT_TRUE(Reads("+50") && Reads("+2"));
    EXPECT_EQ(row->root->ChildNodes().size(), 2U);
}

TEST_F(AnimationTest, BannersPlayTheirTimelineUnlessTapped)
{
    const auto win = AnimationController::PlayEndAnimation(AnimType::WinGame, "Your score", "248");
    Film("win", 4, 0.4);
    EXPECT_TRUE(Reads("You win!") && Reads("248"));
    // Together with the next wait this brackets the end of the timeline: the banner still runs
    // after 1.2 seconds and is done 0.2 seconds later.
    Wait(1.2);
    EXPECT_TRUE(win.IsRunning());
    Wait(0.2);
    EXPECT_TRUE(win.HasSucceeded());

    const auto loss = AnimationController::PlayEndAnimation(AnimType::LoseRound);
    Film("lose", 4, 0.4);
    EXPECT_TRUE(Reads("Round lost") && Reads("So close!") && Reads("Better luck next time."));
    // The tap goes to a bare screen position, not to a button, and ends the banner well before its
    // timeline would.
    Phone().Tap(QPointF(100, 100));
    Wait(0.3);
    EXPECT_TRUE(loss.HasSucceeded());
    EXPECT_TRUE(NothingPlays());
}

} // namespace
} // namespace Testing
