/*
 * Turns placements into bid requests and the answers into key and value pairs for the mediation.
 * Setup reads the config that initialization then takes the app id from, so setup has to come
 * first. The public creators go through the single instance to RequestBid, differing in slot
 * table, kind and size. ApplovinManager waits until this service is initialized before it asks for
 * a bid.
 */
#include "Runtime/Bridges/AmazonAPS/AmazonAPSManager.h"

#include "Platform/Services/Ads/AdBidding.h"
#include "Platform/Services/Ads/AdMediation.h"
#include "Platform/Services/Services.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"

namespace Vorlane::Ads::Mediation {
namespace {

constexpr QSize phoneBannerSize(320, 50);
constexpr QSize tabletBannerSize(728, 90);
constexpr QSize videoSize(320, 480);

} // namespace

// The default passed here has empty tables; with such a config no placement has a slot and no bid
// is requested.
Task<> AmazonAPSManager::SetupInternal()
{
    config = RemoteConfigController::GetRCValueForObject(RCVorlaneInternal::RCVL_ADS_AMAZON_APS_CONFIG,
                                                         Config::AmazonAPSConfig());
    return Completed();
}

Task<> AmazonAPSManager::InitializeInternal()
{
    const bool isDebug = DebugController::IsDebugActive();
    Services::Get<AdBidding>().Initialize(
        {.appId = config.AppID(), .adNetwork = "mediation", .logging = isDebug, .testMode = isDebug});
    // Kept for CreateBanner, which takes both the slot table and the size from it, so the two
    // cannot disagree.
    isTablet = Services::Get<AdMediation>().IsTablet();
    return Completed();
}

AmazonAPSManager::Bid AmazonAPSManager::CreateBanner(const QString& placement)
{
    auto& self = instance();
    if (self.isTablet)
        return self.RequestBid({BidKind::Banner, self.config.GetBannerTabletSlotId(placement), tabletBannerSize});
    return self.RequestBid({BidKind::Banner, self.config.GetBannerPhoneSlotId(placement), phoneBannerSize});
}

AmazonAPSManager::Bid AmazonAPSManager::CreateStaticInterstitial(const QString& placement)
{
    return instance().RequestBid({BidKind::Interstitial, instance().config.GetInterstitialStaticSlotId(placement)});
}

AmazonAPSManager::Bid AmazonAPSManager::CreateVideoInterstitial(const QString& placement)
{
    return instance().RequestBid({BidKind::Video, instance().config.GetInterstitialVideoSlotId(placement), videoSize});
}

AmazonAPSManager::Bid AmazonAPSManager::CreateRewardedVideo(const QString& placement)
{
    return instance().RequestBid({BidKind::Video, instance().config.GetRewardedVideoSlotId(placement), videoSize});
}

// The video request starts only after the static one has been answered. The placement is taken by
// value because the coroutine still needs it after the first wait.
Task<std::vector<AmazonAdPayload>> AmazonAPSManager::CreateInterstitial(QString placement)
{
    std::vector<AmazonAdPayload> payloads;
    if (const auto payload = co_await CreateStaticInterstitial(placement))
        payloads.push_back(*payload);
    if (const auto payload = co_await CreateVideoInterstitial(placement))
        payloads.push_back(*payload);
    co_return payloads;
}

AmazonAPSManager::Bid AmazonAPSManager::RequestBid(BidRequest request)
{
    if (request.slotId.isEmpty())
        co_return std::nullopt;
    const BidAnswer answer = co_await Services::Get<AdBidding>().Request(request);
    // An error becomes a payload too, under its own key, so the mediation hears of it; only a
    // missing slot gives none.
    co_return AmazonAdPayload{answer.isError ? "amazon_ad_error" : "amazon_ad_response", answer.content};
}

} // namespace Vorlane::Ads::Mediation
