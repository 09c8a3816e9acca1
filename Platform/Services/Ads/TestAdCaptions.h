#pragma once

#include "Platform/Data/Format.h"
#include "Platform/Engine/Event.h"

#include <QString>

#include <functional>

namespace Platform {

/// The words on the local service's test ads. They start in English; the app hands them over in its own language.
struct TestAdCaptions {
    QString badge = "Test ad";
    QString bannerNote = "A banner would appear here";
    QString banner = "Banner";
    QString interstitial = "Interstitial";
    QString rewarded = "Rewarded video";
    QString appOpen = "App-open ad";
    QString screenNote = "A real ad would appear here.";
    QString countClick = "Count a click";
    QString clickCounted = "Click counted";
    QString close = "Close the ad";
    /// The line under a video, for the seconds left. It is the one place where that text is formatted.
    std::function<QString(int seconds)> rewardComing = [](int seconds) {
        return Format("Your reward comes in {0} s", seconds);
    };
    QString rewardEarned = "Reward earned. Close the ad to collect it.";

    static const TestAdCaptions& Current() { return Stored(); }
    /// Also relabels the ads on the screen.
    static void Set(TestAdCaptions captions)
    {
        Stored() = std::move(captions);
        Changed.Raise();
    }

    static inline Event<> Changed;

private:
    static TestAdCaptions& Stored()
    {
        static TestAdCaptions captions;
        return captions;
    }
};

} // namespace Platform
