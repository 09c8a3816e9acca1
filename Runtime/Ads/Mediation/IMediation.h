#pragma once

#include "Platform/Engine/Task.h"
#include "Runtime/Ads/AdTypes.h"
#include "Runtime/Ads/Mediation/MediationType.h"
#include "Runtime/Namespaces.h"

#include <functional>

namespace Vorlane::Ads {

/// What a mediation reports. A callback that is not set is skipped.
struct AdCallbacks {
    /// The placement is empty for a load or a click.
    using Report = std::function<void(AdType type, const QString& placement)>;
    using RevenueReport = std::function<void(MediationType mediation, const QString& network, double revenue,
                                             const QString& currency, const QString& adUnit, const QString& adFormat)>;

    Report AdRequested;
    Report AdReceived;
    Report AdShown;
    Report AdClicked;
    RevenueReport AdRevenuePaid;
};

/// Loads ads and shows whatever it is asked to; all gating is the `AdController`'s.
class IMediation {
public:
    using OnClosed = std::function<void()>;

    virtual ~IMediation() = default;

    /// Replaces the earlier callbacks.
    virtual void RegisterAdCallbacks(AdCallbacks adCallbacks) = 0;
    virtual bool CanShow(AdType adType, const QString& placement) const = 0;

    /// Without a loaded banner the request stands until one arrives or the banner is hidden.
    virtual void ShowBanner(const QString& placement) = 0;
    virtual void HideBanner() = 0;

    /// True when the ad was shown and closed. The callback, if any, runs once just before the task ends.
    virtual Task<bool> TryShowInterstitial(QString placement, OnClosed onInterstitialClosed) = 0;
    virtual Task<bool> TryShowAppOpenAd(QString placement, OnClosed onAppOpenAdClosed) = 0;
    /// True when the reward was earned before the video closed.
    virtual Task<bool> ShowRewardedVideo(QString placement) = 0;

    virtual void UpdateConsent(bool consent) = 0;
};

} // namespace Vorlane::Ads
