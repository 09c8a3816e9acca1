#pragma once

#include "Platform/Services/Ads/AdBidding.h"

#include <QObject>

#include <optional>

namespace Platform {

/// The content of a successful local bid. That of an error is its text.
struct LocalBid {
    /// For one impression, in dollars.
    double price = 0;
};

/// Bids by the kind and the area of the slot. It has no bid while the device is offline or `Fault::AdBid` is in force.
class LocalAdBidding : public QObject, public AdBidding {
public:
    void Initialize(const BiddingSetup& biddingSetup) override { setup = biddingSetup; }
    Task<BidAnswer> Request(BidRequest request) override;

private:
    std::optional<BiddingSetup> setup;
};

} // namespace Platform
