#pragma once

#include "Runtime/Ads/Mediation/IMediation.h"
#include "Runtime/BaseService.h"
#include "Runtime/Bridges/Applovin/ApplovinConfig.h"

#include <map>
#include <optional>
#include <set>

namespace Platform {
struct AdInfo;
}

namespace Vorlane::Ads::Mediation {

struct AmazonAdPayload;

/// The adapter over the mediation service. It keeps one ad per configured unit loading or ready, and retries a failed
/// load after 2, 4, 8 and up to 64 seconds. Until it is initialised it shows nothing.
class ApplovinManager : public BaseService<ApplovinManager>, public IMediation {
public:
    void RegisterAdCallbacks(AdCallbacks adCallbacks) override;
    bool CanShow(AdType adType, const QString& placement) const override;
    void ShowBanner(const QString& placement) override;
    void HideBanner() override;
    Task<bool> TryShowInterstitial(QString placement, OnClosed onInterstitialClosed) override;
    Task<bool> TryShowAppOpenAd(QString placement, OnClosed onAppOpenAdClosed) override;
    Task<bool> ShowRewardedVideo(QString placement) override;
    void UpdateConsent(bool consent) override;

protected:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;

private:
    /// The latest show of one full-screen type.
    struct Showing {
        QString placement;
        bool closed = false;
        bool failed = false;
        bool rewarded = false;
    };

    void OnSdkInitialized();
    void SubscribeToAdEvents();
    Task<> SetUpBanners();
    Task<> SetUpFullscreenAds(AdType type);
    static Task<std::vector<AmazonAdPayload>> CollectBids(AdType type, QString placement);

    void LoadAds(AdType type, const QString& placement);
    Task<> RetryLoad(AdType type, QString adUnit);
    std::optional<QString> GetShowableAdUnit(AdType type, const QString& placement) const;
    Task<bool> TryShow(AdType type, QString placement, OnClosed onClosed);
    Task<Showing> Show(AdType type, QString placement);

    void OnLoaded(const AdInfo& ad);
    void OnLoadFailed(const AdInfo& ad, const QString& error);
    void OnDisplayed(const AdInfo& ad);
    void OnDisplayFailed(const AdInfo& ad, const QString& error);
    void OnHidden(const AdInfo& ad);
    void OnClicked(const AdInfo& ad);
    void OnRevenuePaid(const AdInfo& ad);

    Config::ApplovinConfig config;
    BannerType bannerType = BannerType::ADAPTIVE;
    AdCallbacks callbacks;
    /// The custom data of every ad.
    QString PostbackData_JSON;
    /// The service's own flag follows a frame later.
    bool initialized = false;

    std::map<AdType, Showing> showings;
    /// Load failures in a row, shared by the units of a type.
    std::map<AdType, int> retryAttempts;

    std::set<QString> bannersLoaded;
    std::optional<QString> bannerActiveAdUnit;
    std::optional<QString> bannerRequestCachedPlacement;
};

} // namespace Vorlane::Ads::Mediation
