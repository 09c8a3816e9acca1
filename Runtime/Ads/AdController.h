#pragma once

#include "Runtime/Ads/AdTypes.h"
#include "Runtime/BaseService.h"
#include "Runtime/State/SceneController.h"

#include <functional>
#include <memory>
#include <optional>

namespace Vorlane::Ads {

class AdMetricsStore;
class AdRules;
class BottomBanner;
class IMediation;
struct AdsSettings;
struct BannerState;

/// The only way to ask for an ad. Callers name a placement; whether an ad appears, and of which type, is decided here.
/// Nothing appears until the service is usable.
class AdController : public BaseService<AdController> {
public:
    using OnClosed = std::function<void()>;

    AdController();
    ~AdController() override;

    /// Raised with `AdsEnabled` after a remove-ads purchase. The end of a temporary removal raises nothing.
    static inline Event<bool> AdsEnabledChange;
    static inline Event<AdType> AdReceivedEvent;
    static inline Event<> DisplayFullscreenAdStarted;
    static inline Event<> DisplayFullscreenAdFinished;

    /// These end when the ad has closed, or at once when there is none. The callback runs once either way.
    static Task<> RequestInterstitial(InterstitialPlacement placement, OnClosed onInterstitialClosed = {});
    static Task<> RequestAppOpenAd(AppOpenPlacement placement, OnClosed onAppOpenAdClosed = {});
    /// True when the video, or the ad that stood in for it, was completed: the caller then grants its own reward.
    /// The player asked for this ad, so no gate applies, not even the removal of ads.
    static Task<bool> RequestRewardedVideo(QString contentType, QString content, RewardedPlacement placement);

    static void RequestBottomBanner(BannerPlacement placement);
    /// Requests the banner again for the placement of the last request.
    static void RestoreBottomBanner();
    static void HideBottomBanner();
    static const BannerState& bannerState();
    static double GetBannerExpectedHeightInDp();
    static double GetBannerExpectedHeightInPixels();

    static bool AdsEnabled();
    static bool RemoveAdsPurchased();
    /// Purchased, or a part of an active subscription.
    static bool PermanentRemoveAdsActive();
    static bool TemporaryRemoveAdsActive();
    static void RegisterPermanentRemoveAdsPurchased();
    static void RegisterTemporaryRemoveAdsPurchased(int days);

    /// The credit that a completed rewarded video earns. One whole unit of credit skips one interstitial.
    static float FullscreenAdExemptionPerRV();
    static void AddFullscreenAdExemption(float credit);

    /// The sum over the kept days that are at most `noOfDays` old; 0 is today alone.
    static int GetMetricValueSinceXDays(AdType type, AdMetricType metric, int noOfDays);

    static const AdsSettings& Settings();

protected:
    Task<> SetupInternal() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    /// What a rewarded video was watched for, as analytics reports it.
    struct VideoPurpose {
        QString contentType;
        QString content;
    };

    Task<> RequestFullscreenAd(AdType type, QString placement, OnClosed onClosed);
    Task<bool> RequestVideo(VideoPurpose purpose, QString placement);
    bool PassesGates(AdType type, const QString& placement) const;
    bool SpendExemption(AdType type);

    Task<bool> TryAdReplacement(AdType source, QString placement);
    Task<bool> TryAdFallback(AdType source, QString placement);
    Task<bool> ShowSubstitute(std::optional<AdType> type, QString placement, VideoPurpose purpose);
    /// An interstitial or an app-open ad: true when it was shown and closed.
    Task<bool> RequestFullscreenAd_Internal(AdType type, QString placement);
    /// Whether the reward was earned; none when there was no video to show.
    Task<std::optional<bool>> RequestRewardedVideo_Internal(VideoPurpose purpose, QString placement);

    void OnSceneLoaded(GameScene scene);
    void OnAdRequested(AdType type, const QString& placement);
    void OnAdReceived(AdType type);
    void OnAdShown(AdType type, const QString& placement);
    void OnAdClicked(AdType type, const QString& placement);

    IMediation* mediation = nullptr;
    std::unique_ptr<AdRules> rules;
    std::unique_ptr<AdMetricsStore> metrics;
    std::unique_ptr<BottomBanner> banner;
    float fullscreenAdExemptionCount = 0;
    bool firstTimeInMainMenu = true;
};

} // namespace Vorlane::Ads
