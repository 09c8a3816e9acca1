/*
 * Plays through the store that sells gems and extra rolls, from opening it to the test checkout,
 * the payout and the offer made on closing. Journey tests start the game with a chosen
 * configuration and tap like a player; where an offer depends on time, they step the clock by hand
 * from the moment of installation. LocalFaults makes payment or store start fail on demand and
 * stays in force until cleared. The VCStoreConfig tests need no running game and check only how
 * the store's JSON is turned into typed records and back.
 */
#include "Runtime/CurrenciesStore/UI/VCStore.h"

#include "Platform/Data/EnumNames.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Device.h"
#include "Platform/Engine/Stage.h"
#include "Platform/Services/Local/LocalFaults.h"
#include "Runtime/Currencies/CurrenciesSettings.h"
#include "Runtime/CurrenciesStore/UI/VCStoreLimitedOfferPackBase.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Misc/Extensions/ExtensionMethods.h"
#include "Runtime/Online/OnlineStatusController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Tests/Runtime/IAP/StoreJourney.h"
#include "Tests/Support/ReportedEvents.h"

using namespace Platform;
using namespace Vorlane;
using namespace Vorlane::CurrenciesStore;
using Currencies::VirtualCurrenciesController;
using Currencies::UI::VCDisplayer;
using namespace std::chrono_literals;

namespace {

using Store = Testing::StoreJourney;

// Watching this long earns the reward; a video closed after 1 second does not.
constexpr double wholeVideoSeconds = 5.5;

/// When the game was installed, on the clock that the test steps.
auto InstalledAt()
{
    // The age of the installation is measured on the wall clock and then taken off the stepped
    // clock, as the two need not agree. Ticks are 100 nanoseconds, so ten make a microsecond: 3
    // seconds are 30,000,000 ticks, or 3,000,000 microseconds.
    const TimeSpan sinceInstall = DateTime::UtcNow() - UserData::userStats().GetInstallDateTimeUTC();
    return Clock::UtcNow() - std::chrono::microseconds(sinceInstall.Ticks() / 10);
}

// Goes through the three ways out of a checkout in turn: cancelled, failed and paid. The first two
// return to the store with the balance as it was. Only the third pays, and it also switches ads
// off for a time and is the one purchase reported.
TEST_F(Store, OnlyAPurchaseThatGoesThroughPays)
{
    StartWithAds();
    OpenStore();
    Shot("store-gems");

    OpenCheckout("gems_medium");
    EXPECT_TRUE(Reads("Test purchase: no money is charged"));
    Shot("checkout");
    Tap(checkoutCancel);
    WaitForStore();

    LocalFaults().insert(Fault::Payment);
    OpenCheckout("gems_medium");
    Tap(checkoutBuy);
    WaitFor([&] { return Reads("Payment failed"); });
    Tap("system-0");
    WaitForStore();
    EXPECT_EQ(Gems(), startGems);

    LocalFaults().clear();
    Buy("gems_large");
    EXPECT_EQ(Gems(), startGems + 1000);
    EXPECT_EQ(TextOf("count-GEMS"), "1050");
    EXPECT_TRUE(Ads::AdController::TemporaryRemoveAdsActive());
    // A gem pack can be bought again, so it stays on sale, unlike the welcome pack.
    EXPECT_TRUE(Sees("pack-gems_large"));

    const auto reports = Testing::ReportedEvents("purchase");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.front().at("content_id"), "gems_large");
}

// The game is switched to English on a German device. The store behind then says "VIP Club", while
// the checkout in front says "VIP-Club", since it follows the device as a platform's own payment
// sheet does.
TEST_F(Store, TheCheckoutSpeaksTheDevicesLanguageWhicheverTheGameSpeaks)
{
    setup.profile.locale = "de-DE";
    StartAtHome();
    LocalizationController::ApplyLanguage("en", false).Forget();
    OpenStore();
    ASSERT_TRUE(Reads("VIP Club"));

    OpenCheckout("vip_monthly");
    EXPECT_TRUE(Reads("VIP-Club"));
    EXPECT_TRUE(TextOf(checkoutBuy).startsWith("Für 3,00")) << TextOf(checkoutBuy).toStdString();
    EXPECT_TRUE(TextOf(checkoutBuy).endsWith(" kaufen"));
    EXPECT_EQ(TextOf(checkoutCancel), "Abbrechen");
    EXPECT_TRUE(Reads("Testkauf: Es wird nichts abgebucht\nVerlängert sich jeden Monat. Endet automatisch nach 6"));
    Shot("checkout-de");
    Tap(checkoutCancel);
    WaitForStore();

    LocalFaults().insert(Fault::Payment);
    OpenCheckout("gems_medium");
    // The number and its noun are joined by a no-break space, so an ordinary space in this text
    // would not match.
    EXPECT_TRUE(Reads("250\u00a0Juwelen"));
    Tap(checkoutBuy);
    WaitFor([&] { return Reads("Zahlung fehlgeschlagen"); });
    EXPECT_TRUE(Reads("Es wurde nichts gekauft."));
    EXPECT_EQ(TextOf("system-0"), "OK");
    Tap("system-0");
    WaitForStore();
    EXPECT_EQ(Gems(), startGems);
}

TEST_F(Store, ABoughtOfferGoesAndTheCounterStaysWithThePage)
{
    StartAtHome();
    OpenStore(Currency::EXTRA_ROLL);
    Shot("store-rolls");
    Buy("welcome_pack");
    EXPECT_FALSE(Sees("pack-welcome_pack"));
    Buy("rolls_small");

    // The welcome pack pays gems as well as rolls, though the page in front is the one for rolls.
    // The counter must not turn to gems on that account.
    EXPECT_EQ(Gems(), startGems + 200);
    EXPECT_EQ(Rolls(), startRolls + 30);
    EXPECT_EQ(VCDisplayer::MainVCDisplayer()->currentVCDisplayed(), Currency::EXTRA_ROLL);
}

TEST_F(Store, FreePacksAndTheOfferOnClosingPayForAWholeVideoOnly)
{
    // The promoted gems_free is not among the packs of the gem page here, and yet it is offered on
    // closing.
    config["RCVL_VCSTORE_CONFIG"] = R"({"FreeProductPromoted": "gems_free", "CurrencyConfigs": {
        "GEMS": {"Currency": "GEMS"},
        "EXTRA_ROLL": {"Currency": "EXTRA_ROLL", "CurrencyPackConfigs": {"rolls_free": {"Currency": "EXTRA_ROLL"}}}}})";
    StartWithAds();
    OpenStore(Currency::EXTRA_ROLL);
    // The same pack is tapped twice. Closing the video after 1 second leaves the rolls as they
    // were; watching it whole adds one.
    for (const auto& [watchedSeconds, rolls] : {std::pair(1.0, startRolls), {wholeVideoSeconds, startRolls + 1}}) {
        Tap("pack-rolls_free");
        CloseAd(watchedSeconds);
        WaitForStore();
        EXPECT_EQ(Rolls(), rolls);
    }

    Tap("btnClose");
    WaitFor([&] { return CanTap("btnWatchVideo"); });
    Wait(0.5);
    Shot("free-gems");
    EXPECT_TRUE(Reads("Free gems!"));
    Tap("btnWatchVideo");
    CloseAd(wholeVideoSeconds);
    WaitFor([&] { return Gems() == startGems + 10; }, "the promoted gems");
    EXPECT_TRUE(CanTap("add-GEMS"));
}

// Runs on the configuration that comes with the game, so a change there that loses the promoted
// product shows up here.
TEST_F(Store, TheShippedStoreOffersItsFreeGemsWhenItCloses)
{
    StartWithAds();
    OpenStore();
    Tap("btnClose");
    WaitFor([&] { return CanTap("btnWatchVideo"); }, "the offer");
    EXPECT_TRUE(Reads("Free gems!"));
    EXPECT_TRUE(Reads("+10"));
    Tap("btnWatchVideo");
    CloseAd(wholeVideoSeconds);
    WaitFor([&] { return Gems() == startGems + 10; }, "the promoted gems");
}

TEST_F(Store, TheWelcomePackComesAndGoesFromTheInstallOn)
{
    StartAtHome();
    const auto installed = InstalledAt();
    OpenStore(Currency::EXTRA_ROLL);

    // The offer lasts 24 hours, so 5 hours, 30 minutes and half a second are left. The half second
    // lets a few frames pass before the whole seconds shown would drop to 5h 29m 59s.
    Clock::StepByHandFrom(installed + 18h + 30min - 500ms);
    Frames(3);
    EXPECT_EQ(TextOf("offerTimer"), "5h 30m 0s");

    // Offered when the store opened, it stays while the store is open.
    Clock::StepByHandFrom(installed + 24h + 2s);
    Wait(0.5);
    EXPECT_TRUE(CanTap("pack-welcome_pack"));
    EXPECT_EQ(TextOf("offerTimer"), "0h 0m 0s");

    // The absences add up. 24 + 47 = 71 hours after the installation the offer is still pausing;
    // one hour later, at 72, it is back.
    for (const auto& [absence, offered] : {std::pair(47h, false), {1h, true}}) {
        RestartAfter(absence);
        OpenStore(Currency::EXTRA_ROLL);
        EXPECT_EQ(Sees("pack-welcome_pack"), offered);
    }
}

TEST_F(Store, EveryPageIsMadeWithTheStoreAndEachTurnOfAPageIsLogged)
{
    StartAtHome();
    const auto installed = InstalledAt();
    // Three seconds before the offer ends the store opens on the gem page, so the welcome pack is
    // chosen while its own page is out of sight.
    Clock::StepByHandFrom(installed + 24h - 3s);
    Tap("add-GEMS");
    Wait(0.5);
    // The welcome pack is chosen when the store opens, on its hidden page, and stays while the store is open.
    EXPECT_TRUE(Stage::Root()->findChild<QObject*>("pack-welcome_pack"));
    EXPECT_FALSE(Sees("pack-welcome_pack"));
    EXPECT_EQ(Logged("Page Changed to"), 1);

    // The offer has run out by the time its page is first turned to, and the pack must still be
    // there.
    Clock::StepByHandFrom(installed + 24h + 1s);
    Tap("VCStoreTab_EXTRA_ROLL");
    Wait(0.5);
    EXPECT_TRUE(CanTap("pack-welcome_pack"));
    // One entry came from opening the store; turning the page adds two.
    EXPECT_EQ(Logged("Page Changed to"), 3) << "the page that turns off as well as the one that turns on";
}

TEST_F(Store, DurationsReadInWholeUnits)
{
    StartAtHome();
    // Up to 28 days are given in whole weeks rounded down, so 13 days read as 1 week, while fewer
    // than 7 stay days. 29 days are past the weeks and short of a month. From there on months
    // count: 45 days are one, 90 are three.
    const std::map<int, QString> labels{{1, "1 day"},    {6, "6 days"},   {7, "1 week"},   {13, "1 week"},
                                        {28, "4 weeks"}, {29, "29 days"}, {45, "1 month"}, {90, "3 months"}};
    for (const auto& [days, label] : labels)
        EXPECT_EQ(RemoveAdsDurationText(days), label);
    // 53 hours are 2 days and 5 hours; the 12 seconds are dropped.
    EXPECT_EQ(GetRemainingTimeStr(TimeSpan(53, 30, 12)), "2d 5h 30m");
}

TEST_F(Store, ItOpensOnlyOnACurrencyThatItSellsAndWithoutItsBrokenPacks)
{
    // Of the five packs only rolls_small is fit for sale. Among the rest, rolls_large names
    // another currency than its page and rolls_medium is null. The gem page is null too, which
    // leaves one page and therefore no tabs.
    config["RCVL_VCSTORE_CONFIG"] = R"({"CurrencyConfigs": {"GEMS": null, "EXTRA_ROLL": {"Currency": 2,
        "CurrencyPackConfigs": {"no_payout": {"Currency": "EXTRA_ROLL"}, "gems_small": {"Currency": "EXTRA_ROLL"},
                                "rolls_large": {"Currency": "GEMS"}, "rolls_medium": null,
                                "rolls_small": {"Currency": "EXTRA_ROLL"}}}}})";
    StartAtHome();
    ExpectLog("The store does not open on GEMS, which it does not sell");
    Tap("add-GEMS");
    // Nothing of the connection: it would not help.
    WaitFor([&] { return Reads("There is nothing of this kind for sale right now."); });
    EXPECT_FALSE(Reads("connection"));
    Wait(0.5);
    Shot("store-refused");
    EXPECT_FALSE(Sees("pack-rolls_small"));
    Tap("option-OK");

    // As the board asks for it when the player runs out of extra rolls.
    UI::ModalManager::RequestVCStore(Currency::EXTRA_ROLL).Forget();
    WaitFor([&] { return CanTap("pack-rolls_small"); });

    for (const auto* absent : {"VCStoreTab_EXTRA_ROLL", "pack-no_payout", "pack-gems_small", "pack-rolls_large"})
        EXPECT_FALSE(Sees(absent)) << absent;
}

TEST_F(Store, ItStaysShutOfflineWithoutPricesWithNothingToSellAndWithAPageThatCannotBeMade)
{
    // Each refusal has to end back at home with the gem button ready, or the next case could not
    // tap it.
    const auto expectRefusal = [&](const QString& saying = "The store cannot be reached") {
        Tap("add-GEMS");
        WaitFor([&] { return Reads(saying); });
        Tap("option-OK");
        WaitFor([&] { return CanTap("add-GEMS"); });
    };
    AllowLog("failed to load.");
    StartAtHome();
    // The gem page was asked for and could be made, but a missing page for rolls stops the whole
    // store. What had been built by then must be taken down again.
    Currencies::CurrenciesSettings::Edit().VirtualCurrencyStorePageTemplates.erase(Currency::EXTRA_ROLL);
    ExpectLog("CurrenciesSettings has no store page for EXTRA_ROLL");
    expectRefusal();
    EXPECT_FALSE(Stage::Root()->findChild<VCStore*>()) << "nothing is left of it";

    Device::SetOnline(false);
    // The controller learns of the lost connection only after a while, and a tap before that would
    // not test the offline case.
    WaitFor([] { return !OnlineStatusController::Connected(); });
    expectRefusal();

    Start();
    // Set after the start and before the tap, so the game itself is up and only the shop behind it
    // fails. Without it there are no prices, and the player reads the same words as when offline.
    LocalFaults().insert(Fault::StoreStart);
    ExpectLog("store initialization failed");
    ExpectLog("IAP store failed to initialized.");
    expectRefusal();

    config["RCVL_VCSTORE_CONFIG"] = "";
    StartAtHome();
    expectRefusal("There is nothing of this kind for sale right now.");
}

TEST(VCStoreConfig, OnlyACurrencyChoosesAClass)
{
    const auto read = [](const QString& page) {
        return TryFromJson<IAP::UI::VCStoreConfig>(R"({"CurrencyConfigs": {"GEMS": )" + page + "}}");
    };
    // An unknown currency gives no configuration at all rather than a page of some default kind.
    EXPECT_FALSE(read(R"({"Currency": "GOLD"})"));

    // The "$type" names the class for rolls, but the currency says GEMS and decides. Text in a
    // configuration therefore cannot pick a class by name.
    const auto config = read(R"({"$type": "VCStoreExtraRollsConfig", "Currency": "GEMS"})");
    EXPECT_TRUE(std::dynamic_pointer_cast<IAP::UI::VCStoreGemsConfig>(config.value().CurrencyConfigs.at(0).second));
}

TEST(VCStoreConfig, EachCurrencyBringsItsOwnRecordsAndWritesItsNameAgain)
{
    using namespace IAP::UI;
    const VCStoreSerializerSettings& settings = VCStoreConfig::GetSerializerSettings();
    // Runs over all values of the enum, so a currency added without its page and pack records
    // fails here.
    for (const auto currency : EnumValues<Currencies::VirtualCurrencyType>()) {
        const CurrencyStoreRecords records = StoreRecordsOf(currency);
        EXPECT_EQ(settings.pageTypes.Find(*records.StorePageConfig.shape->type)->tag, ToString(currency));
        EXPECT_EQ(settings.packTypes.Find(*records.StorePackConfig.shape->type)->tag, ToString(currency));
        // The currency itself names them.
        EXPECT_EQ(ExtensionMethods::GetTypeValue(currency, "StorePageConfig"),
                  std::type_index(*records.StorePageConfig.shape->type));
        EXPECT_EQ(ExtensionMethods::GetTypeValue(currency, "StorePackConfig"),
                  std::type_index(*records.StorePackConfig.shape->type));
    }

    // The currency may be given by name or by number: the page says "EXTRA_ROLL" and its pack says
    // 2, and both lead to the records for rolls.
    const auto config = FromJson<VCStoreConfig>(R"({"CurrencyConfigs": {
        "EXTRA_ROLL": {"Currency": "EXTRA_ROLL", "CurrencyPackConfigs": {"rolls": {"Currency": 2, "Bonus": 5}}}}})");
    const auto& page = dynamic_cast<const VCStoreExtraRollsConfig&>(*config.CurrencyConfigs.at(0).second);
    EXPECT_EQ(dynamic_cast<const VCStoreExtraRollPackConfig&>(*page.CurrencyPackConfigs.at(0).second).Bonus, 5);
    const QString written = ToJson(config);
    // Once for the page and once for its pack; the page's currency was read as a name and is
    // written as a number.
    EXPECT_EQ(written.count(R"("Currency":2)"), 2) << written.toStdString();
    EXPECT_EQ(
        FromJson<VCStoreConfig>(written).CurrencyConfigs.at(0).second->CurrencyPackConfigs.at(0).second->ProductId,
        "rolls");
}

TEST(VCStoreConfig, EveryLimitedOfferIsReadAsAWelcomePackAndOnlyTheFirstIsOffered)
{
    using namespace IAP::UI;
    // Neither offer states its kind, and the second even has a duration of its own, yet both are
    // read as the same class.
    const auto config = FromJson<VCStoreConfig>(R"({"CurrencyConfigs": {"EXTRA_ROLL": {"Currency": "EXTRA_ROLL",
        "WelcomePackConfigs": {"first": {"Bonus": 7}, "second": {"OfferDurationHours": 24, "Bonus": 9}}}}})");
    const auto& page = dynamic_cast<const VCStoreExtraRollsConfig&>(*config.CurrencyConfigs.at(0).second);
    ASSERT_EQ(page.WelcomePackConfigs.size(), 2U);
    for (const auto& [productId, offer] : page.WelcomePackConfigs)
        EXPECT_TRUE(std::dynamic_pointer_cast<VCStoreYatzyWelcomePackConfig>(offer)) << productId.toStdString();
    EXPECT_EQ(page.WelcomePack.value().ProductId, "first");
    EXPECT_EQ(page.WelcomePack->Bonus, 7);
    // Limited offers are only ever read; writing one is a programming error and throws.
    EXPECT_THROW(VCStoreLimitedOfferPackConfigConverter::Write(*page.WelcomePack), std::logic_error);
}

TEST_F(Store, TheGemCounterShowsAChangeBeforeItsBalanceAndLosesItsShortcutWithTheAds)
{
    StartAtHome();
    UI::ModalManager::RequestCustomizationPrompt();
    Wait(2);
    Shot("gem-counter");

    VirtualCurrenciesController::RemoveGems("test", "test", 20);
    // At this point the difference is on show while the balance still reads 50. A second later the
    // counter has caught up: 50 - 20 = 30.
    Wait(0.7);
    EXPECT_EQ(TextOf("txtGemsAnimated"), "-20");
    EXPECT_EQ(TextOf("txtGems"), "50");
    Wait(1);
    EXPECT_EQ(TextOf("txtGems"), "30");

    Tap("removeAdsShortcut");
    Tap("option-Yes");
    Tap(checkoutBuy);
    WaitFor([&] { return Reads("+100"); }, "the gain");
    // The purchase that removes the ads also pays 100 gems, and the shortcut that led to it has no
    // further use. The balance follows after the gain, as before: 30 + 100 = 130.
    EXPECT_FALSE(Sees("removeAdsShortcut"));
    Wait(1);
    EXPECT_EQ(TextOf("txtGems"), "130");
    EXPECT_FALSE(Sees("txtGemsAnimated"));
}

} // namespace
