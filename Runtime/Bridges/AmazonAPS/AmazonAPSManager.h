#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/Bridges/AmazonAPS/AmazonAPSConfig.h"

#include <any>
#include <optional>

namespace Platform {
struct BidRequest;
}

namespace Vorlane::Ads::Mediation {

/// A bid or a bid error, in the form in which the mediation takes it as a parameter of an ad unit.
struct AmazonAdPayload {
    QString key;
    std::any value;
};

/// Asks the header-bidding service for the bids that the mediation's ad units get before their first load.
class AmazonAPSManager : public BaseService<AmazonAPSManager> {
public:
    /// None when the placement has no slot.
    using Bid = Task<std::optional<AmazonAdPayload>>;

    static Bid CreateBanner(const QString& placement);
    static Bid CreateStaticInterstitial(const QString& placement);
    static Bid CreateVideoInterstitial(const QString& placement);
    static Bid CreateRewardedVideo(const QString& placement);
    /// The static bid and then the video bid, as far as the placement has slots for them.
    static Task<std::vector<AmazonAdPayload>> CreateInterstitial(QString placement);

protected:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;

private:
    Bid RequestBid(BidRequest request);

    Config::AmazonAPSConfig config;
    bool isTablet = false;
};

} // namespace Vorlane::Ads::Mediation
