#pragma once

#include "Platform/Engine/Task.h"

#include <QSize>
#include <QString>

#include <any>
#include <memory>

namespace Platform {

enum class BidKind { Banner, Interstitial, Video };

struct BidRequest {
    BidKind kind;
    QString slotId;
    /// Of a banner or a video.
    QSize size;
};

struct BidAnswer {
    bool isError = false;
    /// The service's own response or error, which only the mediation understands.
    std::any content;
};

struct BiddingSetup {
    QString appId;
    /// Who receives the bids.
    QString adNetwork;
    bool logging = false;
    bool testMode = false;
};

/// The header-bidding service: it offers a price for an ad slot before the mediation fills it.
class AdBidding {
public:
    static std::unique_ptr<AdBidding> CreateLocal();
    virtual ~AdBidding() = default;

    virtual void Initialize(const BiddingSetup& setup) = 0;
    /// Answers once, on a later frame.
    virtual Task<BidAnswer> Request(BidRequest request) = 0;
};

} // namespace Platform
