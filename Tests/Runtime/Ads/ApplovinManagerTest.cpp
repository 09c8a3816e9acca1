/*
 * Checks the mediation layer below the ad controller: which ad units a placement gets, how failed
 * loads are retried, when a banner appears, and what is reported about revenue and bids. The
 * config test works on parsed JSON alone, while the others run the app through AdsJourney.
 * LocalFaults makes loads or bids fail from the moment it is set until it is cleared.
 */
#include "Runtime/Bridges/Applovin/ApplovinManager.h"

#include "Platform/Data/Json.h"
#include "Platform/Services/Ads/AdMediation.h"
#include "Platform/Services/Local/LocalFaults.h"
#include "Platform/Services/Services.h"
#include "Runtime/Bridges/AmazonAPS/AmazonAPSManager.h"
#include "Tests/Runtime/Ads/AdsJourney.h"

namespace Vorlane::Ads::Mediation {
namespace {

using testing::ElementsAre;
using ApplovinManagerTest = Testing::AdsJourney;

TEST(ApplovinConfigTest, PlacementEntryWinsOverDefaultAndUnitsAreTrimmedAndListedOnce)
{
    // N_I5 has no entry and falls back to the default, while the empty list of N_I2 counts as an
    // entry and yields no units. "a" stands in two lists but is listed once, and the iOS unit is
    // left out.
    const auto config = FromJson<Config::ApplovinConfig>(R"({
        "InterstitialAdUnitIds_Android": {"default": [" b ", "a"], "N_I2": []},
        "BannerAdUnitIds_Android": {"N_B1": ["a"]},
        "BannerAdUnitIds_IOS": {"N_B1": ["other"]}})");

    EXPECT_THAT(config.GetInterstitialAdUnitIds("N_I5"), ElementsAre("b", "a"));
    EXPECT_THAT(config.GetBannerAdUnitIds("N_B1"), ElementsAre("a"));
    EXPECT_THAT(config.GetAdUnitIds(AdType::Interstitial, "N_I2"), ElementsAre());
    EXPECT_THAT(config.GetAdUnitIds(AdType::AppOpen, "N_AO1"), ElementsAre());
    EXPECT_THAT(config.GetAdUnits(), ElementsAre("a", "b"));
}

// The waits double from 2 to 64 seconds and stay there. After a successful load they begin at 2
// again.
TEST_F(ApplovinManagerTest, FailedLoadsBackOffToAMinuteUntilOneSucceeds)
{
    StartWithAds();
    ExpectLog("Interstitial ad (test-interstitial) failed to load.");
    std::vector<int> waits;
    std::optional<double> lastFailure;
    const QObject listener;
    Services::Get<AdMediation>().LoadFailed.Subscribe(&listener, [&] {
        // The first failure of a round has no predecessor and just sets the time. The cast drops
        // the fraction that the load itself takes.
        if (const auto previous = std::exchange(lastFailure, Clock::Time()))
            waits.push_back(static_cast<int>(Clock::Time() - *previous));
    });
    // `times` is the total over both rounds, so the second call, with 8, waits for one more entry.
    const auto failUntilWaited = [&](std::size_t times) {
        // Without this, the time between the two rounds would be recorded as a wait.
        lastFailure.reset();
        LocalFaults() = {Fault::AdLoad};
        // Uses up the loaded ad, so that the next load starts and meets the fault.
        Interstitial();
        // The seven waits add up to 190 seconds, just inside the limit of 200.
        WaitFor([&] { return waits.size() == times; }, "the retries", 200);
        LocalFaults().clear();
    };

    failUntilWaited(7);
    // The pending retry can be 64 seconds away, so the limit lies just above that.
    WaitFor([] { return ApplovinManager::instance().CanShow(AdType::Interstitial, "N_I3"); }, "a load", 65);
    failUntilWaited(8);
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64, 2));
}

TEST_F(ApplovinManagerTest, BannerRequestWaitsForALoadUnlessItIsHidden)
{
    ExpectLog("Banner ad (test-banner) failed to load.");
    AllowLog("failed to load.");
    // A banner asked for while none is loaded appears once a load succeeds, but a HideBanner in
    // between must cancel that.
    for (const bool hidden : {false, true}) {
        Start();
        LocalFaults() = {Fault::AdLoad};
        Wait(5);
        ApplovinManager::instance().ShowBanner("N_B1");
        if (hidden)
            ApplovinManager::instance().HideBanner();
        LocalFaults().clear();
        Wait(adLoadSeconds);
        EXPECT_EQ(Sees("btnTestBanner"), !hidden);
    }
}

TEST_F(ApplovinManagerTest, BidsReachTheAdUnitsAndRevenueIsReportedOncePerAd)
{
    StartWithAds();
    QStringList reports;
    ApplovinManager::instance().RegisterAdCallbacks({
        .AdShown = [&](AdType type, const QString& placement) { reports.append(ToString(type) + " at " + placement); },
        .AdRevenuePaid = [&](MediationType, const QString& network, double, const QString& currency,
                             const QString& adUnit,
                             const QString&) { reports.append(network + ' ' + currency + ' ' + adUnit); },
    });

    Interstitial();
    ApplovinManager::instance().ShowBanner("N_B1");
    // Showing a banner that is already up must add no second report.
    ApplovinManager::instance().ShowBanner("N_B1");
    Frames(2);
    EXPECT_THAT(reports, ElementsAre("Interstitial at N_I3", "Test bidder USD test-interstitial", "Banner at N_B1",
                                     "Test bidder USD test-banner"));
}

TEST_F(ApplovinManagerTest, BidIsAResponseAnErrorOrNoneWithoutASlot)
{
    // N_I5 uses the default slot. The blank entry of N_I2 counts as no slot, so no bid is
    // requested.
    config["RCVL_ADS_AMAZON_APS_CONFIG"] = R"({"InterstitialVideoSlotIds_Android": {"default": "v", "N_I2": " "}})";
    StartWithAds();
    const auto bidKeys = [&](const QString& placement) {
        const auto bids = AmazonAPSManager::CreateInterstitial(placement);
        // Gives the bid a few frames to arrive before its result is read.
        Frames(3);
        QStringList keys;
        for (const AmazonAdPayload& bid : bids.Result())
            keys.append(bid.key);
        return keys;
    };

    EXPECT_THAT(bidKeys("N_I5"), ElementsAre("amazon_ad_response"));
    EXPECT_THAT(bidKeys("N_I2"), ElementsAre());
    // A failed bid is still handed on, under the key for errors, and not dropped.
    LocalFaults() = {Fault::AdBid};
    EXPECT_THAT(bidKeys("N_I5"), ElementsAre("amazon_ad_error"));
}

} // namespace
} // namespace Vorlane::Ads::Mediation
