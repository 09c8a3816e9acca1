/*
 * Answers a bid request one frame later with a fixed price for the kind of slot, or a price by
 * area for a banner. A successful answer carries a LocalBid inside its std::any, and the local
 * mediation finds it again by that exact type, so the two must change together.
 */
#include "Platform/Services/Ads/LocalAdBidding.h"

#include "Platform/Data/Format.h"
#include "Platform/Device/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Local/LocalFaults.h"

namespace Platform {
namespace {

double PriceOf(const BidRequest& request)
{
    constexpr double perBannerPoint = 5e-8;
    constexpr double perInterstitial = 0.006;
    constexpr double perVideo = 0.009;

    // A banner of 320 by 50 points has an area of 16000, so its bid is 16000 * 5e-8 = 0.0008
    // dollars.
    if (request.kind == BidKind::Banner)
        return perBannerPoint * request.size.width() * request.size.height();
    return request.kind == BidKind::Video ? perVideo : perInterstitial;
}

} // namespace

std::unique_ptr<AdBidding> AdBidding::CreateLocal()
{
    return std::make_unique<LocalAdBidding>();
}

Task<BidAnswer> LocalAdBidding::Request(BidRequest request)
{
    co_await NextFrame();
    if (!setup || !Device::IsOnline() || LocalFaults().contains(Fault::AdBid))
        co_return BidAnswer{.isError = true, .content = QString("No bid for " + request.slotId)};

    const LocalBid bid{PriceOf(request)};
    if (setup->logging) {
        Log::Info(Format("{0} of {1:0.0000} USD for {2}/{3}, sent to {4}", setup->testMode ? "Test bid" : "Bid",
                         bid.price, setup->appId, request.slotId, setup->adNetwork));
    }
    co_return BidAnswer{.content = bid};
}

} // namespace Platform
