#pragma once

#include "Runtime/Ads/AdController.h"
#include "Tests/Support/Journey.h"

namespace Testing {

/// The app with the ad placements that matter to tests certain and unpaced, unless a test's `config` says otherwise.
class AdsJourney : public Journey {
protected:
    static constexpr double adLoadSeconds = 1;

    void StartWithAds()
    {
        config.merge(ConfigOverrides{
            {"RCVL_ADS_PROBA", R"({"default": {"N_B1": 100, "N_I3": 100, "N_AO2": 100}})"},
            {"RCVL_ADS_ENABLED_AFTER_DAYS", "[]"},
            {"RCVL_ADS_DELAY_BEFORE_FULLSCREEN_AD", "0"},
            {"RCVL_ADS_DELTA_BETWEEN_FULLSCREEN_AD", "0"},
            {"RCVL_ADS_RV_COUNT_PER_AD_EXEMPTION", "0"},
        });
        StartAtHome();
        Wait(adLoadSeconds);
    }

    /// Lets the full-screen ad that is up run for a while and closes it. Answers with its title; empty for no ad.
    QString CloseAd(double afterSeconds = 0)
    {
        Frames(2);
        if (!Sees("btnCloseAd"))
            return {};
        const QString title = TextOf("txtAdTitle");
        Wait(afterSeconds);
        Tap("btnCloseAd");
        Wait(adLoadSeconds);
        return title;
    }

    /// Requests an interstitial and answers as `CloseAd`.
    QString Interstitial()
    {
        int closes = 0;
        const auto request = Vorlane::Ads::AdController::RequestInterstitial(Vorlane::Ads::InterstitialPlacement::N_I3,
                                                                             [&] { ++closes; });
        const QString title = CloseAd();
        EXPECT_TRUE(request.HasSucceeded());
        EXPECT_EQ(closes, 1);
        return title;
    }

    /// Whether a rewarded video pays when it is closed after this long.
    bool VideoPays(double watchedSeconds = 5.5)
    {
        const auto request =
            Vorlane::Ads::AdController::RequestRewardedVideo("bonus", "bonus", Vorlane::Ads::RewardedPlacement::N_RW3);
        CloseAd(watchedSeconds);
        return request.Result();
    }
};

} // namespace Testing
