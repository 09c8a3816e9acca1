/*
 * Runs the ad controller inside the whole app and checks when ads appear, what they pay and what
 * holds them back. StartWithAds fills in settings under which the tested placements show without
 * pacing, and its merge keeps entries that are already there, so a test writes its own config
 * before that call. Interstitial and VideoPays then request an ad, close it and answer with its
 * title or its payment, an empty title meaning that none was shown. Time is moved by waiting or by
 * stepping the clock, and a changed config takes effect with the next start.
 */
#include "Platform/Services/Local/LocalFaults.h"
#include "Runtime/Ads/BottomBanner.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Tests/Runtime/Ads/AdsJourney.h"

#include <QDir>

namespace Vorlane::Ads {
namespace {

using AdControllerTest = Testing::AdsJourney;

// Goes through a refused second request, a video left early after a tap on it, one watched to its
// end and one closed after a second.
TEST_F(AdControllerTest, VideoBlocksTheAppAndPaysOnlyWhenWatchedToTheEnd)
{
    StartWithAds();
    const auto request = AdController::RequestRewardedVideo("cheat", "PWR_HINT", RewardedPlacement::N_RW2);
    Wait(2);
    Shot("ad-video");
    // While the video is up, nothing but its own two buttons may react to a tap.
    for (const auto& item : Phone().See()) {
        if (item.tappable)
            EXPECT_THAT(item.name, testing::AnyOf("btnCloseAd", "btnFollowAd"));
    }
    // Answers false at once instead of queueing behind the video that is playing.
    EXPECT_FALSE(AdController::RequestRewardedVideo("cheat", "PWR_HINT", RewardedPlacement::N_RW2).Result());
    Tap("btnFollowAd");
    CloseAd();
    EXPECT_FALSE(request.Result());

    EXPECT_TRUE(VideoPays());
    EXPECT_FALSE(VideoPays(1));
    // The three impressions are the first video and the two from VideoPays. The refused request
    // adds none, and the click is the one tap on btnFollowAd.
    EXPECT_EQ(AdController::GetMetricValueSinceXDays(AdType::RewardedVideo, AdMetricType::impression, 0), 3);
    EXPECT_EQ(AdController::GetMetricValueSinceXDays(AdType::RewardedVideo, AdMetricType::clicked, 0), 1);
}

TEST_F(AdControllerTest, PacingCountsFromTheFirstMainSceneAndFromUnaskedAdsOnly)
{
    // No interstitial in the first 10 seconds, and 20 seconds between two of them.
    config = {{"RCVL_ADS_DELAY_BEFORE_FULLSCREEN_AD", "10"}, {"RCVL_ADS_DELTA_BETWEEN_FULLSCREEN_AD", "20"}};
    StartWithAds();
    EXPECT_EQ(Interstitial(), "");
    Wait(10);
    EXPECT_EQ(Interstitial(), "Interstitial");

    // Closing takes 1 second, this wait 10, the video 5.5 and its closing 1, so about 17.5 of the
    // 20 seconds have passed at the next request. Three more reach 20.5. If the video counted for
    // the pacing, the 20 seconds would have begun again and the last request would fail.
    Wait(10);
    EXPECT_TRUE(VideoPays());
    EXPECT_EQ(Interstitial(), "");
    Wait(3);
    EXPECT_EQ(Interstitial(), "Interstitial");
}

TEST_F(AdControllerTest, ProbabilitiesComeFromTheSegmentThenDefaultThenTheFirstTable)
{
    AllowLog("RCVL_ADS_PROBA");
    // A new player is in the segment Install, so that table beats the default one. The third case
    // has neither, and User_Retained wins by standing first in the text, although User_M1 would
    // come first in the alphabet. A table without the placement shows nothing, while no table at
    // all lets the ad through.
    const std::pair<QString, bool> cases[] = {
        {R"({"default": {"N_I3": 100}, "Install": {"N_I3": 0}})", false},
        {R"({"User_M1": {"N_I3": 0}, "default": {"N_I3": 100}})", true},
        {R"({"User_Retained": {"N_I3": 100}, "User_M1": {"N_I3": 0}})", true},
        {R"({"Install": {"I3": 100}})", false},
        {"{}", true},
    };
    for (const auto& [table, shows] : cases) {
        config["RCVL_ADS_PROBA"] = table;
        StartWithAds();
        EXPECT_EQ(!Interstitial().isEmpty(), shows) << table.toStdString();
    }
}

TEST_F(AdControllerTest, ShippedRatesSpareANewPlayerAndShowInterstitialsOnlyAfterAGame)
{
    // Enough requests for a rate between the extremes to show both outcomes.
    constexpr int chances = 20;
    // Counts how many of the chances at a placement end in an ad.
    const auto adsAt = [&](InterstitialPlacement placement) {
        int shown = 0;
        for (int chance = 0; chance < chances; ++chance) {
            // Six minutes pass before each request, which spaces the chances out for the pacing
            // rules.
            Clock::StepByHandFrom(Clock::UtcNow() + std::chrono::minutes(6));
            AdController::RequestInterstitial(placement).Forget();
            shown += !CloseAd().isEmpty();
        }
        return shown;
    };
    StartAtHome();
    UserData::userStats().GetUserStatistic(UserGameStatisticType::GamesPlayed)->UpdateStatistic(30);
    // Saved because the loop closes the app and starts it again.
    UserData::userStats().Save();
    // Drops the override of the probabilities, so that the shipped ones apply.
    config.erase("RCVL_ADS_PROBA");

    // The days add up, so the starts lie 0, 5, 15 and 40 days after the first.
    for (const auto& [daysLater, seesAds] : {std::pair(0, false), {5, false}, {10, true}, {25, true}}) {
        Close();
        *setup.now += std::chrono::days(daysLater);
        Start();
        WaitForScene("Home");
        UserData::userStats().CalculateLifecycle();
        SCOPED_TRACE(ToString(UserData::userStats().playerLifecycle()).toStdString());
        for (const InterstitialPlacement placement : EnumValues<InterstitialPlacement>()) {
            // The count must lie strictly between 0 and 20: this placement shows ads sometimes,
            // and the others not at all.
            if (seesAds && placement == InterstitialPlacement::N_I5)
                EXPECT_THAT(adsAt(placement), testing::AllOf(testing::Gt(0), testing::Lt(chances)));
            else
                EXPECT_EQ(adsAt(placement), 0);
        }
    }
}

TEST_F(AdControllerTest, FirstEnableConditionOfATypeCountsAndADuplicateIsOnlyLogged)
{
    // The second entry names the same type by its number and would let the ad through. Nothing
    // shows, because the first entry wants a played game and the player has none.
    config["RCVL_ADS_ENABLED_AFTER_DAYS"] = R"([
        {"adType": "Interstitial", "condition": {"Type": "GAMESTAT", "Param": "GamesPlayed", "ValueStr": "1"}},
        {"adType": 1, "condition": {"Type": "NONE"}}])";
    ExpectLog("lists Interstitial more than once");
    StartWithAds();
    EXPECT_EQ(Interstitial(), "");

    ExpectLog("AppOpen enable condition missing (assumed valid)");
    // Coming back from a pause asks for an app-open ad. The list has no entry for that type, and
    // it is allowed.
    Phone().SetPaused(true);
    Phone().SetPaused(false);
    EXPECT_EQ(CloseAd(), "App-open ad");
}

TEST_F(AdControllerTest, WatchedVideosEarnSkippedInterstitials)
{
    // Two paid videos earn one skipped interstitial. The one closed after a second does not count,
    // so the first interstitial still shows.
    config["RCVL_ADS_RV_COUNT_PER_AD_EXEMPTION"] = "2";
    StartWithAds();
    VideoPays();
    VideoPays(1);
    EXPECT_EQ(Interstitial(), "Interstitial");

    VideoPays();
    // N_I4 is not in the probabilities and shows nothing, and the app-open ad is of another type.
    // Neither uses up the skip, which the next N_I3 request then takes.
    AdController::RequestInterstitial(InterstitialPlacement::N_I4).Forget();
    AdController::RequestAppOpenAd(AppOpenPlacement::N_AO2).Forget();
    EXPECT_EQ(CloseAd(), "App-open ad");
    EXPECT_EQ(Interstitial(), "");
    EXPECT_EQ(Interstitial(), "Interstitial");
}

TEST_F(AdControllerTest, AnotherTypeStandsInByChanceOrWhenThereIsNoAd)
{
    // At 100 the video replaces the interstitial each time. At 0 the app-open ad steps in for a
    // video just when there is none to show.
    config["RCVL_ADS_REPLACEMENT"] = R"({"Interstitial": {"Type": "RewardedVideo", "Probability": 100},
                                         "RewardedVideo": {"Type": "AppOpen", "Probability": 0}})";
    StartWithAds();
    EXPECT_EQ(Interstitial(), "Rewarded video");
    EXPECT_FALSE(VideoPays(0)) << "A video that was closed early gets no fallback";

    config["RCVL_ADS_APPLOVIN_CONFIG"] = R"({"AppOpenAdUnitIds_Android": {"default": ["open"]}})";
    StartWithAds();
    EXPECT_TRUE(VideoPays(0));
    EXPECT_EQ(Interstitial(), "");
}

TEST_F(AdControllerTest, RemovalOfAdsStopsAllButVideosUntilItRunsOut)
{
    config["RCVL_CROSS_PROMOTION_ADS"] = "{}";
    StartWithAds();
    AdController::RequestBottomBanner(BannerPlacement::N_B1);
    Frames(1);
    Shot("ad-banner");
    ASSERT_TRUE(Sees("btnTestBanner"));
    EXPECT_EQ(AdController::bannerState().activeState, AdActiveState::activeReal);

    // Lasts for one day, which the step of 24 hours below uses up.
    AdController::RegisterTemporaryRemoveAdsPurchased(1);
    // Asking for the banner again must not bring it back while the removal holds.
    AdController::RestoreBottomBanner();
    EXPECT_EQ(Interstitial(), "");
    Shot("ad-placeholder");
    EXPECT_FALSE(Sees("btnTestBanner"));
    EXPECT_TRUE(VideoPays());

    Clock::StepByHandFrom(Clock::UtcNow() + std::chrono::hours(24));
    EXPECT_EQ(Interstitial(), "Interstitial");

    AdController::RegisterPermanentRemoveAdsPurchased();
    // The permanent removal has to survive a new start.
    StartWithAds();
    EXPECT_EQ(Interstitial(), "");
}

TEST_F(AdControllerTest, FailedDisplayEndsTheRequestAndTheNextAdPlays)
{
    StartWithAds();
    // Set after the start, when the ad has already loaded, so that just the display fails.
    LocalFaults() = {Fault::AdDisplay};
    ExpectLog("RewardedVideo ad (test-rewarded) failed to show.");
    ExpectLog("RequestRewardedVideo: failed to show");
    EXPECT_FALSE(VideoPays());

    LocalFaults().clear();
    // The failed ad is used up, and its successor needs this long to load.
    Wait(adLoadSeconds);
    EXPECT_TRUE(VideoPays());
}

TEST_F(AdControllerTest, AdsRunWhenTheMetricsCannotBeWritten)
{
    // A folder takes the name of the metrics file, so it can be neither read nor written. It has
    // to be there before the app starts.
    QDir(dataFolder.path()).mkdir("AdMetrics");
    ExpectLog("AdMetrics");
    StartWithAds();
    EXPECT_TRUE(VideoPays());
}

// The height in pixels is divided by the density, cut to whole inches and taken at 160 dp each.
// 1280 / 480 is 2.67, cut to 2, or 320 dp, which gives 32. Uncut it would be 427 dp, past the step
// at 400. 1920 / 400 is 4.8, cut to 4, or 640 dp, which gives 50. The adaptive banner stays at 50
// even on the tallest screen.
TEST(BottomBannerTest, SmartBannerHeightFollowsTheWholeInchesOfTheScreen)
{
    EXPECT_EQ(BottomBanner::ExpectedHeightInDp(BannerType::SMART, 1280, 480), 32);
    EXPECT_EQ(BottomBanner::ExpectedHeightInDp(BannerType::SMART, 1920, 400), 50);
    EXPECT_EQ(BottomBanner::ExpectedHeightInDp(BannerType::SMART, 2560, 320), 90);
    EXPECT_EQ(BottomBanner::ExpectedHeightInDp(BannerType::ADAPTIVE, 2560, 320), 50);
}

} // namespace
} // namespace Vorlane::Ads
