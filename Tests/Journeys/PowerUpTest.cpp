/*
 * Plays games through the interface and checks what hints and extra rolls cost: gems, stock, a
 * watched video or nothing. Tests that need other remote settings change config before they start
 * the app. The fixture then puts a prepared throw on the table, the test taps controls by their
 * object names, and the waits give sheets and videos time to finish. Balances, the count of used
 * power-ups and the rolls left then tell whether a sale took place, so an attempt that is
 * cancelled or cut short must leave them as they were.
 */
#include "Platform/Engine/Stage.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Theme.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Tests/Support/GameJourney.h"
#include "Tests/Support/HeadlessGame.h"

namespace Testing {
namespace {

using namespace Yatzy;
using Currencies::VirtualCurrenciesController;
using enum Currencies::VirtualCurrencyType;

// Long enough for a video to earn its reward. The same video closed after 1 second earns nothing.
constexpr double wholeVideoSeconds = 5.5;

int Balance(Currencies::VirtualCurrencyType currency)
{
    return VirtualCurrenciesController::GetCurrency(currency).amount();
}

void Empty(Currencies::VirtualCurrencyType currency)
{
    // Removing exactly the current balance leaves zero, whatever amount a new player starts with.
    VirtualCurrenciesController::RemoveVCAmount(currency, "Test", "Test", Balance(currency));
}

int PowerUpsUsed()
{
    return UserData::userStats().GetStatValue(UserGameStatisticType::Power_Used, 0);
}

class PowerUpTest : public GameJourney {
protected:
    // With the tutorial on, the first tap on a power-up opens an explanation with option-OK and
    // option-Cancel instead of acting at once. Tests about that explanation erase this key before
    // they start.
    PowerUpTest() { config["RCVL_CHEATS_TUTORIAL_ENABLED"] = "false"; }

    // Rolls the same five dice rollsMade times in a game without a screen, then lets the app
    // continue from it. The dice run from 2 to 6, so the hint has to name the large straight.
    // After 3 rolls what remains is the extra roll, which TotalRollsLeft still counts as 1.
    void StartWithALargeStraight(int rollsMade)
    {
        StartAtHome();
        HeadlessGame table;
        for (int roll = 0; roll < rollsMade; ++roll)
            table.Roll({2, 3, 4, 5, 6});
        ContinueFrom(table.game);
        WaitForDice();
    }

    // The time before the tap decides whether the video counts as watched. The second after it
    // lets the game react before the caller checks anything.
    void WatchVideo(double seconds)
    {
        Wait(seconds);
        Tap("btnCloseAd");
        Wait(1);
    }

    bool ShowsHint() { return Reads("Score this roll as Large straight"); }
};

TEST_F(PowerUpTest, APriceLooksAsEnabledAsItsButton)
{
    StartAtHome();
    StartGame(Mode::Solo);
    const auto* hint = Stage::Root()->findChild<QQuickItem*>("btnHint");
    // Stops here if the button is missing, because the next line calls through the pointer.
    ASSERT_TRUE(hint);
    const auto* price = hint->findChild<Label*>("txtGemCost");
    ASSERT_TRUE(price);
    EXPECT_EQ(price->Color(), Theme::Color("textDisabled")) << "no hint before the first roll";

    Roll();
    EXPECT_EQ(price->Color(), Theme::Color("text"));
}

TEST_F(PowerUpTest, AHintIsExplainedOnceAndCostsGems)
{
    config.erase("RCVL_CHEATS_TUTORIAL_ENABLED");
    StartWithALargeStraight(1);
    const int gems = Balance(GEMS);
    EXPECT_EQ(TextOf("btnHint"), "5");
    // Finds the label again at each call, so the colours before and after the purchase are both
    // read from what is on the stage at that moment.
    const auto priceColor = [] {
        return Stage::Root()->findChild<Node*>("btnHint")->findChild<Label*>("txtGemCost")->Color();
    };
    EXPECT_EQ(priceColor(), Theme::Color("text"));

    Tap("btnHint");
    Wait(0.5);
    Shot("power-up-hint");
    // Cancelling costs nothing but still counts as having been told: the next tap on the button
    // gives the hint without asking.
    Tap("option-Cancel");
    Wait(0.5);
    EXPECT_EQ(Balance(GEMS), gems);
    EXPECT_FALSE(ShowsHint());

    Tap("btnHint");
    Wait(0.5);
    Shot("hint");
    EXPECT_TRUE(ShowsHint());
    EXPECT_EQ(Balance(GEMS), gems - 5);
    EXPECT_EQ(PowerUpsUsed(), 1);
    EXPECT_FALSE(CanTap("btnHint"));
    // The price looks as spent as its button.
    EXPECT_EQ(priceColor(), Theme::Color("textDisabled"));
}

TEST_F(PowerUpTest, AHintCoversNoControlOnAnyPhone)
{
    for (const QSize phone : {QSize(360, 640), QSize(390, 844)}) {
        // The phone is off while its size changes, so the start that follows lays the screens out
        // for the new size.
        PowerOff();
        setup.profile.width = phone.width();
        setup.profile.height = phone.height();
        StartWithALargeStraight(1);
        Tap("btnHint");
        Wait(0.5);
        Shot(QString("hint-%1x%2").arg(phone.width()).arg(phone.height()));

        ASSERT_TRUE(ShowsHint());
        const std::vector<ScreenItem> screen = Phone().See();
        // Matches the beginning of the sentence, which holds for whichever combination the hint
        // names.
        const auto hint = std::ranges::find_if(
            screen, [](const ScreenItem& item) { return item.text.startsWith("Score this roll as"); });
        // Must stop the test on failure, because the loop below reads the rectangle through this
        // iterator.
        ASSERT_NE(hint, screen.end());
        for (const ScreenItem& item : screen) {
            if (item.tappable)
                EXPECT_FALSE(item.rect.intersects(hint->rect)) << item.name.toStdString() << " at " << phone.width();
        }
        EXPECT_TRUE(CanTap("btnReplay"));
    }
}

TEST_F(PowerUpTest, AnExtraRollComesFromTheStockOnceATurn)
{
    config.erase("RCVL_CHEATS_TUTORIAL_ENABLED");
    StartWithALargeStraight(3);
    const int stock = Balance(EXTRA_ROLL);
    // Holds all five dice. An extra roll would then change nothing, so the tap must not take one
    // from the stock.
    for (int die = 0; die < 5; ++die)
        Tap(QString("die-%1").arg(die));
    Tap("btnExtraRoll");
    Wait(0.6);
    EXPECT_EQ(Balance(EXTRA_ROLL), stock) << "five held dice cost nothing";

    // A second tap on the die releases it, which leaves one die to roll and makes the purchase
    // worthwhile.
    Tap("die-0");
    Tap("btnExtraRoll");
    Wait(0.5);
    Shot("power-up-extra-roll");
    // The explanation still stands between the button and the roll, so the dice start when it is
    // confirmed.
    Roll("option-OK");
    EXPECT_EQ(Balance(EXTRA_ROLL), stock - 1);
    EXPECT_EQ(RunningGame().activePlayer().TotalRollsLeft, 0);
    EXPECT_FALSE(CanTap("btnExtraRoll") || CanTap("btnRoll"));
}

TEST_F(PowerUpTest, WithoutStockOnlyAWholeVideoPays)
{
    StartWithALargeStraight(3);
    Empty(EXTRA_ROLL);
    Wait(1);
    Shot("extra-roll-for-video");

    Tap("btnExtraRoll");
    // Closed too early: the extra roll is still to be had, so TotalRollsLeft stays 1 and no use is
    // counted.
    WatchVideo(1);
    EXPECT_EQ(RunningGame().activePlayer().TotalRollsLeft, 1);
    EXPECT_EQ(PowerUpsUsed(), 0);

    Tap("btnExtraRoll");
    WatchVideo(wholeVideoSeconds);
    EXPECT_EQ(RunningGame().activePlayer().TotalRollsLeft, 0);
    EXPECT_EQ(PowerUpsUsed(), 1);
}

TEST_F(PowerUpTest, WithoutGemsOrAVideoFallbackTheStoreOpens)
{
    // The price is far above what the player holds, and the store has to open without a video
    // being offered.
    config["RCVL_CHEATS_CONFIG"] = R"({"PWR_HINT": {"Currency": 1, "Amount": 9999}})";
    StartWithALargeStraight(1);
    const int gems = Balance(GEMS);

    Tap("btnHint");
    Wait(1);
    EXPECT_TRUE(Sees("VCStoreTab_GEMS"));
    EXPECT_FALSE(ShowsHint() || Sees("btnCloseAd"));
    EXPECT_EQ(Balance(GEMS), gems);
    EXPECT_EQ(PowerUpsUsed(), 0);
}

TEST_F(PowerUpTest, WithoutAVideoToFallBackOnTheStoreOpensAtTheMissingCurrency)
{
    // The roll costs 1 from the stock. With the stock empty and no video to offer, the store must
    // open where the rolls are sold, since the next tap goes to a pack of rolls without choosing a
    // tab.
    config["RCVL_CHEATS_CONFIG"] = R"({"PWR_EXTRA_ROLL": {"Currency": "EXTRA_ROLL", "Amount": 1}})";
    StartWithALargeStraight(3);
    Empty(EXTRA_ROLL);

    Tap("btnExtraRoll");
    Tap("pack-rolls_small");
    Tap("system-0");
    Tap("btnClose");
    // The free gems that closing the store offers are declined.
    WaitFor([&] { return CanTap("btnWatchVideo"); }, "the offer of free gems");
    Tap("btnClose");
    Roll("btnExtraRoll");
    // The stock was emptied, so the pack brought 10 and the roll took 1: 0 + 10 - 1 = 9.
    EXPECT_EQ(Balance(EXTRA_ROLL), 9);
}

TEST_F(PowerUpTest, TheEndScreenWaitsForItsOfferOfFreeRolls)
{
    // A probability of 1 makes the offer certain, so the test does not depend on chance.
    config["RCG_ENDGAME_FREEDICE_PROMO_PROBABILITY"] = "1";
    StartAtHome();
    const int stock = Balance(EXTRA_ROLL);
    StartGame(Mode::Solo);
    while (WaitForTurn())
        PlayTurn();

    WaitToTap("btnWatchVideo");
    // The buttons of the end screen stay out of reach until the offer is answered.
    EXPECT_FALSE(CanTap("NewGameButton"));
    Tap("btnWatchVideo");
    WatchVideo(wholeVideoSeconds);
    // Waits for both at once, as the two rolls and the buttons need not arrive in the same frame.
    WaitFor([&] { return Balance(EXTRA_ROLL) == stock + 2 && CanTap("NewGameButton"); }, "the rolls and the buttons");
}

TEST_F(PowerUpTest, RemoteConfigurationCanSellForVideoAloneOrNotAtAll)
{
    config["RCVL_CHEATS_CONFIG"] = R"({"PWR_HINT": {"Currency": 1, "Amount": 3}})";
    // The hint is listed for video, so its price of 3 gems must not be charged. The extra roll
    // appears in neither setting: its tap must sell nothing, which the single counted use and the
    // unchanged pair of balances confirm.
    config["RCVL_CHEATS_REWARDEDVIDEO"] = R"(["PWR_HINT"])";
    StartWithALargeStraight(3);
    const auto balances = std::pair(Balance(GEMS), Balance(EXTRA_ROLL));

    Tap("btnExtraRoll");
    Tap("btnHint");
    WatchVideo(wholeVideoSeconds);
    EXPECT_TRUE(ShowsHint());
    EXPECT_EQ(PowerUpsUsed(), 1);
    EXPECT_EQ(std::pair(Balance(GEMS), Balance(EXTRA_ROLL)), balances);
}

} // namespace
} // namespace Testing
