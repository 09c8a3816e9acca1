/*
 * Buys from a local store and cuts the app off at chosen moments, to check that a payment is paid
 * out once and that an unpaid checkout pays nothing. A purchase goes through PENDING, COMPLETED
 * and PAYOUT_GRANTED until its entry disappears, and the tests wait for one of these to pick the
 * moment. PowerOff plays the kill and Close the orderly end; whatever was saved by then is all
 * that the next start finds. Other tests move the clock for subscriptions, or take away payouts,
 * writable files or the store itself.
 */
#include "Runtime/IAP/IAPController.h"

#include "Platform/Device/Device.h"
#include "Platform/Services/Local/LocalFaults.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Purchasing/LocalPurchasing.h"
#include "Platform/Services/Services.h"
#include "Runtime/Currencies/UI/VCDisplayer.h"
#include "Runtime/Online/OnlineStatusController.h"
#include "Tests/Runtime/IAP/StoreJourney.h"
#include "Tests/Support/EditableContent.h"
#include "Tests/Support/ServiceTest.h"

#include <QDir>
#include <QRegularExpression>

using namespace Platform;
using namespace Vorlane;
using namespace Vorlane::IAP;
using Ads::AdController;
using Currencies::UI::VCDisplayer;
using std::chrono::days;

namespace {

class Purchases : public Testing::StoreJourney {
protected:
    // Starts twice, because the first start may still deliver an open payment, and only the second
    // shows that it is not delivered again.
    void ExpectAtEveryLaterStart(int gems, int rolls)
    {
        for (int start = 0; start < 2; ++start) {
            StartAtHome();
            EXPECT_EQ(Gems(), gems);
            EXPECT_EQ(Rolls(), rolls);
        }
    }

    // Passing nullopt waits until the purchase has no entry any more. The limit of 125 seconds
    // lies just above the two minutes after which an unfinished checkout is given up.
    void WaitForStatus(const QString& productId, std::optional<PurchaseStatus> status)
    {
        WaitFor([&] { return IAPController::GetPurchaseStatus(productId) == status; }, "the purchase's status", 125);
    }

    void Subscribe()
    {
        StartWithAds();
        OpenStore();
        Buy("vip_monthly");
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(Gems(), startGems + vipGems);
    }

    // What each paid period of vip_monthly adds, the first one included.
    static constexpr int vipGems = 400;
};

TEST_F(Purchases, AKillInTheCheckoutPaysNothingAndLocksTheProductForTwoMinutes)
{
    StartAtHome();
    OpenStore();
    OpenCheckout("gems_small");
    PowerOff();

    StartAtHome();
    // The entry left by the kill locks the product, so the call is refused and a message has to be
    // closed.
    ExpectLog("Another purchase for this item is in progress");
    EXPECT_FALSE(IAPController::PurchaseProductAsync("gems_small").Result());
    Tap("option-OK");

    ExpectLog("could not be resumed within time");
    WaitForStatus("gems_small", std::nullopt);
    EXPECT_EQ(Gems(), startGems);
    OpenStore();
    // With the entry gone the same product can be bought again, and only this purchase pays: 50 +
    // 100 = 150.
    Buy("gems_small");
    EXPECT_EQ(Gems(), startGems + 100);
}

TEST_F(Purchases, AKillInTheCheckoutIsGivenUpAfterTwoMinutesAlsoWhenTheStoreNeverStarts)
{
    StartAtHome();
    OpenStore();
    OpenCheckout("gems_small");
    PowerOff();

    ExpectLog("store initialization failed: PurchasingUnavailable");
    ExpectLog("IAP store failed to initialized.");
    ExpectLog("could not be resumed within time");
    Start();
    // Put in place before Wait lets time pass, so that the store's start runs into it.
    LocalFaults().insert(Fault::StoreStart);
    Wait(1);
    // The failed start of the store does not drop the entry by itself. It goes only when its two
    // minutes are over, so the product is not locked for good.
    ASSERT_TRUE(IAPController::GetPurchaseStatus("gems_small"));
    EXPECT_EQ(IAPController::instance().Status(), ServiceStatus::InitializedWithFailure);
    WaitForStatus("gems_small", std::nullopt);
    EXPECT_EQ(Gems(), startGems);
}

TEST_F(Purchases, APriceBelowZeroSellsNothingAndAPriceOfZeroIsEarnedWithAVideo)
{
    const Testing::EditableContent content;
    const QString catalogue = "Cloud/Store/Catalogue.json";
    // The \b keeps a price such as 10 or 25 from being changed. Prices of 1 become -1, which takes
    // gems_small off sale, and prices of 2 become 0, which turns gems_medium into a reward.
    content.WriteText(catalogue, content.ReadText(catalogue)
                                     .replace(QRegularExpression(R"("price": 1\b)"), R"("price": -1)")
                                     .replace(QRegularExpression(R"("price": 2\b)"), R"("price": 0)"));
    setup.contentFolder = content.Path();
    ExpectLog("which the store gives a price below zero");
    ExpectLog("IAP : Product 'gems_small' has the price -1 at the store, and is not sold");
    StartWithAds();
    OpenStore();

    EXPECT_FALSE(Phone().Find("pack-gems_small"));
    EXPECT_FALSE(IAPController::PurchaseProductAsync("gems_small").Result());
    // The refusal must not fall through to the way of a free product, which would show a video
    // here.
    EXPECT_FALSE(Sees("btnCloseAd"));

    ScrollTo("pack-gems_medium");
    EXPECT_FALSE(Reads("$0.00"));
    Tap("pack-gems_medium");
    // A price of zero opens no checkout: the tap leads to the video, and closing it pays 250,
    // which makes 300.
    EXPECT_EQ(CloseAd(5.5), "Rewarded video");
    WaitForStore();
    EXPECT_EQ(Gems(), startGems + 250);
}

TEST_F(Purchases, AKillBetweenPaymentAndDeliveryPaysOnceEvenWithoutAnEntry)
{
    int gems = startGems;
    for (const bool entryIsLost : {false, true}) {
        StartAtHome();
        OpenStore();
        OpenCheckout("gems_small");
        Tap(checkoutBuy);
        ASSERT_EQ(IAPController::GetPurchaseStatus("gems_small"), PurchaseStatus::PENDING);
        // Without this file the next start can learn of the payment only from the store, which
        // still holds the order.
        if (entryIsLost)
            Device::Data().Remove("PurchaseData");
        PowerOff();

        // The balance carries over between the two passes, so 150 is expected after the first and
        // 250 after the second.
        ExpectAtEveryLaterStart(gems += 100, startRolls);
        EXPECT_EQ(IAPController::GetPurchaseStatus("gems_small"), std::nullopt);
    }
}

TEST_F(Purchases, AKillDuringTheLastFlightPaysEveryCurrencyOnce)
{
    StartAtHome();
    OpenStore(Currency::EXTRA_ROLL);
    OpenCheckout("welcome_pack");
    Tap(checkoutBuy);
    // The main counter showing gems marks the moment of their flight. The status is still
    // COMPLETED then, so the payout is not yet recorded as granted and the next start has to
    // settle gems and rolls together.
    WaitFor([] { return VCDisplayer::MainVCDisplayer()->currentVCDisplayed() == Currency::GEMS; }, "the gems' flight");
    ASSERT_EQ(IAPController::GetPurchaseStatus("welcome_pack"), PurchaseStatus::COMPLETED);
    PowerOff();

    ExpectAtEveryLaterStart(startGems + 200, startRolls + 20);
    // The pack can be bought once, and a kill before the end of its payout must not offer it
    // again.
    EXPECT_FALSE(IAPController::IsProductAvailableForPurchase("welcome_pack"));
}

TEST_F(Purchases, AKillBetweenThePayoutAndTheStoresConfirmationDoesNotPayAgain)
{
    StartAtHome();
    IAPController::PurchaseProductAsync("gems_small").Forget();
    Tap(checkoutBuy);
    // Taken after the payment and before the confirmation. Writing it back below makes the store
    // forget that it was told of the payout, and the purchase's own entry, at PAYOUT_GRANTED, has
    // to prevent a second one.
    const QString unconfirmedOrders = LocalStore::Value("purchasing.orders").value();
    WaitForStatus("gems_small", PurchaseStatus::PAYOUT_GRANTED);
    LocalStore::SetValue("purchasing.orders", unconfirmedOrders);
    PowerOff();

    ExpectAtEveryLaterStart(startGems + 100, startRolls);
}

TEST_F(Purchases, AKillBetweenThePayoutsSavesPaysOnceWhicheverFileWasLeftBehind)
{
    QDir data(dataFolder.path());
    int gems = startGems;
    // With an old PurchaseData the wallet already has the gems while the entry still says
    // COMPLETED. With an old Wallet it is the other way round, and the gems must be added at the
    // next start.
    for (const QString file : {"PurchaseData", "Wallet"}) {
        StartAtHome();
        OpenStore();
        OpenCheckout("gems_small");
        Tap(checkoutBuy);
        WaitForStatus("gems_small", PurchaseStatus::COMPLETED);

        // A folder in its place keeps every later save from the file, as the kill would.
        ASSERT_TRUE(data.rename(file, "before") && data.mkdir(file));
        ExpectLog(file + ": ");
        gems += 100;
        WaitFor([&] { return Gems() == gems; }, "the payout");
        PowerOff();
        // Brings back the file as it was before the payout, beside the other files, which were
        // saved after it.
        ASSERT_TRUE(data.rmdir(file) && data.rename("before", file));

        ExpectAtEveryLaterStart(gems, startRolls);
    }
}

// A store whose file stops taking writes after the checkout keeps the order that it never heard confirmed, and delivers
// it again at the next start.
TEST_F(Purchases, ATransactionThatTheStoreDeliversAgainAfterItsPayoutPaysOnce)
{
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "closed");
        StartAtHome();
        // Read anew in each pass, since the gems stay: 50 at first and 150 in the second.
        const int before = Gems();
        OpenStore();
        OpenCheckout("gems_small");
        Tap(checkoutBuy);
        const QString unconfirmedOrders = LocalStore::Value("purchasing.orders").value();
        WaitForStore();
        // Unlike a kill right after the payout, the purchase's entry is already gone here, so it
        // cannot be what stops the order from paying twice.
        WaitForStatus("gems_small", std::nullopt);
        ASSERT_EQ(Gems(), before + 100);
        LocalStore::SetValue("purchasing.orders", unconfirmedOrders);
        killed ? PowerOff() : Close();

        ExpectAtEveryLaterStart(before + 100, startRolls);
        Close();
    }
}

TEST_F(Purchases, NothingIsSoldWhileARecordThatThePayoutChangesCannotBeSaved)
{
    QDir data(dataFolder.path());
    // One full run leaves behind the files that a start writes, so that the loop can tell them
    // from the one that only a purchase creates.
    StartAtHome();
    Close();
    const auto standIns = std::to_array<std::pair<const char*, std::function<bool(const QString&)>>>({
        {"a folder", [&](const QString& file) { return data.mkdir(file); }},
        {"a link to a folder",
         [&](const QString& file) { return data.mkdir("elsewhere") && QFile::link("elsewhere", data.filePath(file)); }},
    });
    for (const QString file : {"Wallet", "Stats", "PurchaseData"}) {
        for (const auto& [kind, putInPlace] : standIns) {
            SCOPED_TRACE((file + " as " + kind).toStdString());
            // Neither readable nor replaceable, as a file of another user's is, also for root. Only a purchase writes
            // the purchases in progress, and only a record saved at the start tells the player at once.
            const bool existed = data.exists(file);
            ASSERT_TRUE((!existed || data.rename(file, "before")) && putInPlace(file));
            // The path may be logged at different moments depending on the file, so it is allowed
            // and not demanded.
            AllowLog(data.filePath(file));
            StartAtHome();
            if (existed) {
                WaitFor([&] { return Reads("What you play until the game closes will not be kept."); }, "the notice");
                // The notice must not blame a lack of space, since the obstacle here is a folder.
                EXPECT_FALSE(Reads("free storage"));
                Tap("option-OK");
            }

            OpenStore();
            ScrollTo("pack-gems_small");
            Tap("pack-gems_small");
            WaitFor([&] { return Reads("what you buy could not be saved"); }, "the refusal");
            // The refusal comes before the checkout, so no payment can be made that could not be
            // recorded.
            EXPECT_FALSE(Sees(checkoutBuy));
            Tap("option-OK");
            EXPECT_EQ(Gems(), startGems);
            EXPECT_EQ(Logged("is not sold, since what it pays could not be saved"), 1);
            PowerOff();

            // QFile::remove takes away the link and not its target, and fails for a folder, which
            // rmdir then removes.
            ASSERT_TRUE(QFile::remove(data.filePath(file)) || data.rmdir(file));
            // Not asserted, because this folder exists only in the passes with a link.
            data.rmdir("elsewhere");
            ASSERT_TRUE(!existed || data.rename("before", file));
        }
    }
    ExpectAtEveryLaterStart(startGems, startRolls);
}

TEST_F(Purchases, APaymentOutlastsAStartThatDoesNotKnowItsPayout)
{
    StartAtHome();
    OpenStore();
    OpenCheckout("gems_small");
    Tap(checkoutBuy);
    WaitForStatus("gems_small", PurchaseStatus::COMPLETED);
    PowerOff();

    // The paid product is now unknown to the payouts. Waiting 125 seconds goes beyond the two
    // minutes of an unfinished checkout, which must not apply to a purchase that is already paid.
    config["RCVL_VCSTORE_PAYOUTS"] = "{}";
    ExpectLog("has no payout");
    StartAtHome();
    Wait(125);
    // With the payouts back, the kept purchase is delivered: 50 + 100 = 150.
    config.erase("RCVL_VCSTORE_PAYOUTS");
    ExpectAtEveryLaterStart(startGems + 100, startRolls);
}

TEST_F(Purchases, RemoveAdsStopsInterstitialsAndComesBackWithoutItsGems)
{
    StartWithAds();
    EXPECT_FALSE(Interstitial().isEmpty());
    Tap("menuButton");
    Tap("menu-RemoveAds");
    WaitFor([&] { return CanTap("option-Yes"); });
    Wait(0.5);
    Shot("remove-ads");
    EXPECT_TRUE(Reads("$4.00"));
    Tap("option-Yes");
    Tap(checkoutBuy);
    Wait(1);
    EXPECT_TRUE(Interstitial().isEmpty());

    Close();
    // Without the preferences, being free of ads can only come back from the purchase. Restoring
    // it must not pay its 100 gems again, so the balance stays at 150.
    ASSERT_TRUE(QFile::remove(dataFolder.filePath("Prefs")));
    ExpectAtEveryLaterStart(startGems + 100, startRolls);
    EXPECT_FALSE(AdController::AdsEnabled());
}

TEST_F(Purchases, ASubscriptionPaysOncePerRenewalAndLapses)
{
    Subscribe();
    EXPECT_TRUE(Reads("Active"));
    EXPECT_FALSE(AdController::AdsEnabled());
    Shot("subscribed");

    // The days add up from the purchase: day 20 is still within the first month, day 32 is after
    // the first renewal and day 63 after the second. The gems go from 450 to 850 and then to 1250.
    RestartAfter(days(20));
    EXPECT_EQ(Gems(), startGems + vipGems);
    RestartAfter(days(12));
    ExpectAtEveryLaterStart(startGems + 2 * vipGems, startRolls);
    RestartAfter(days(31));
    EXPECT_EQ(Gems(), startGems + 3 * vipGems);

    // After a year away the subscription has lapsed, and the months in between are not paid.
    // Buying it again pays as a first purchase does, which makes 1650.
    RestartAfter(days(365));
    EXPECT_EQ(Gems(), startGems + 3 * vipGems);
    EXPECT_FALSE(IAPController::IsVIP());
    OpenStore();
    Buy("vip_monthly");
    EXPECT_EQ(Gems(), startGems + 4 * vipGems);
}

TEST_F(Purchases, ASubscriptionRenewedAndThenCancelledPaysThatRenewalOnce)
{
    Subscribe();
    // Time passes while the app runs, so the renewal falls due without a start. The restored
    // connection alone does not pay it, and the balance is still 450.
    Clock::StepByHandFrom(Clock::UtcNow() + days(35));
    OnlineStatusController::RawConnectionRestored.Raise();
    EXPECT_EQ(Gems(), startGems + vipGems);
    dynamic_cast<LocalPurchasing&>(Services::Get<Purchasing>()).CancelSubscription("vip_monthly");

    // Cancelling ends later renewals but not the one already due: it is paid once, for 850, and
    // the player stays a VIP for that period.
    ExpectAtEveryLaterStart(startGems + 2 * vipGems, startRolls);
    EXPECT_TRUE(IAPController::IsVIP());

    ExpectLog("your current store is not supported. Your store: \"TestStore\"");
    // When the store cannot describe the subscription, the player counts as no VIP.
    LocalFaults().insert(Fault::SubscriptionInfo);
    EXPECT_FALSE(IAPController::IsVIP());
}

TEST_F(Purchases, WithoutAPayoutNothingIsChargedOrShown)
{
    // Replaces all payouts and names a remove-ads product that does not exist, so both ways to a
    // purchase have to stop before anything is charged.
    config["RCVL_VCSTORE_PAYOUTS"] = R"({"DefaultRemoveAdsProduct": "unheard_of"})";
    StartWithAds();

    ExpectLog("has no payout");
    EXPECT_FALSE(IAPController::PurchaseProductAsync("gems_small").Result());
    EXPECT_FALSE(IAPController::PurchaseProductAsync("gems_free").Result());
    ExpectLog("does not know the remove-ads product");
    IAPController::RequestRemoveAds();
    Wait(1);
    // No dialog or checkout may have opened over the home screen.
    EXPECT_TRUE(CanTap("menuButton"));
}

TEST_F(Purchases, ADeveloperCanHaveAnOwnedProductConsumed)
{
    StartAtHome();
    OpenStore();
    Buy("remove_ads");
    EXPECT_FALSE(IAPController::IsProductAvailableForPurchase("remove_ads"));

    const Testing::EditableContent content;
    content.Publish("dev/iap_products_to_consume", R"({"product_ids": ["remove_ads"]})");
    setup.contentFolder = content.Path();
    // Set together with the content folder before the next start, which is where the list of
    // products to consume is applied.
    setup.profile.developerBuild = true;
    StartAtHome();
    EXPECT_EQ(Logged("not restored (debug pending)"), 1);
    EXPECT_FALSE(IAPController::GetProduct("remove_ads").value().receipt);
    // Consuming takes the receipt away, but the gems that were paid stay and are not paid again.
    EXPECT_EQ(Gems(), startGems + 100);
    // Closes the app while the edited content, a local of this test, still exists.
    Close();
}

using PurchaseService = Testing::ServiceTest;

TEST_F(PurchaseService, AStoreThatFailsToStartSellsNothing)
{
    // Has to be in place before the services start, since the store is initialized there.
    LocalFaults().insert(Fault::StoreStart);
    ExpectLog("store initialization failed: PurchasingUnavailable");
    ExpectLog("IAP store failed to initialized.");
    StartServices<IAPController>();

    EXPECT_EQ(IAPController::instance().Status(), ServiceStatus::InitializedWithFailure);
    EXPECT_FALSE(IAPController::GetProduct("gems_small"));
    EXPECT_FALSE(IAPController::PurchaseProductAsync("gems_small").Result());
}

} // namespace
