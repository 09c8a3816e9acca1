#pragma once

#include "Platform/Engine/Ref.h"
#include "Runtime/Ads/AdTypes.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::Ads {

class AdRules;
class IMediation;
class LocalBanner;

enum class AdActiveState {
    notActive,
    /// The mediation was asked for a banner and has not reported it yet.
    activeLocal,
    activeReal,
};

struct AdState {
    AdActiveState activeState = AdActiveState::notActive;
    /// Of the last request, a refused one too.
    QString placement;
    /// Whether an ad was loaded at the last request or has been shown since.
    bool received = false;
};

struct BannerState : AdState {};

/// Decides what fills the strip at the bottom of the screen: the mediation's banner, a house banner or the placeholder.
class BottomBanner {
public:
    explicit BottomBanner(const AdRules& adRules) : rules(adRules) {}

    /// The other operations do nothing before this.
    void Connect(IMediation& adMediation, LocalBanner* placeholder);

    void RequestBottomBanner_Internal(const QString& placement);
    void Hide();
    void OnRealBannerShown();
    /// When ads are switched off, the placeholder takes the place of a banner that is up.
    void UpdateAlreadyDisplayedAds(bool adsEnabled);

    const BannerState& State() const { return state; }
    static double ExpectedHeightInDp(BannerType type, int screenHeightInPixels, int dpi);

private:
    const AdRules& rules;
    IMediation* mediation = nullptr;
    Ref<LocalBanner> localBanner;
    BannerState state;
};

} // namespace Vorlane::Ads
