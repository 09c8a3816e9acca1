#pragma once

#include "Platform/Data/DateTime.h"
#include "Platform/Data/Record.h"
#include "Runtime/Ads/AdTypes.h"
#include "Runtime/Game/Condition.h"

#include <map>
#include <optional>
#include <vector>

namespace Vorlane::Ads {

struct AdReplacementConfig {
    /// The type that is shown instead.
    AdType Type = AdType::Banner;
    /// In percent. A fallback does not roll it.
    int Probability = 0;

    RECORD_FIELDS(Type, Probability)
};

struct AdTypeEnableDelay {
    AdType adType = AdType::Banner;
    std::optional<Condition> condition;

    RECORD_FIELDS(adType, condition)
};

struct AdTypeEventImpressionCount {
    AdType adType = AdType::Banner;
    int impressionCount = 0;

    RECORD_FIELDS(adType, impressionCount)
};

/// What the remote configuration says about ads, read once, and the pacing of full-screen ads in this run.
class AdRules {
public:
    void LoadConfigs();

    /// A type without a condition is enabled.
    bool IsAdEnableConditionValid(AdType type) const;
    /// Rolls the percentage that the player's segment has for the placement. A placement without one never passes.
    bool CheckAdProbability(const QString& placement) const;

    /// True when both the delay after the first main scene and the gap after the last ad have passed.
    bool CanShowFullscreenAdSoSoon() const;
    void NoteMainSceneLoaded();
    void NoteFullscreenAdShown();

    /// The other type that takes the place of `source` this time, by chance.
    std::optional<AdType> RollReplacement(AdType source) const;
    /// The other type to try when there is no ad of type `source`.
    std::optional<AdType> Fallback(AdType source) const;

    /// Whether the impression that brought the type's total to `impressions` is reported.
    bool ShouldSendAdImpressionEvent(AdType type, int impressions) const;
    float FullscreenAdExemptionPerRV() const;
    BannerType bannerType() const { return bannerFormat; }

private:
    using PercentByPlacement = std::map<QString, int>;

    const PercentByPlacement& adProbabilities() const;

    /// By segment, in the configured order.
    std::vector<std::pair<QString, PercentByPlacement>> adProbabilitiesDictionary;
    std::map<AdType, AdTypeEnableDelay> AdsEnableDelays;
    std::map<AdType, AdTypeEventImpressionCount> AdEventImpressionCount;
    std::map<AdType, AdReplacementConfig> adReplacements;
    int DelayBeforeFullscreenAds = 0;
    int DeltaBetweenFullscreenAds = 0;
    int rewardedVideoRequirementForAdExemption = 0;
    BannerType bannerFormat = BannerType::STANDARD;

    std::optional<DateTime> mainSceneFirstTimeSession;
    DateTime lastFullscreenAdShowed;
};

} // namespace Vorlane::Ads
