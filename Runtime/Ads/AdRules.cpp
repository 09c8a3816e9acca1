/*
 * Holds the policy for ads: when a fullscreen ad may appear, how likely each placement is, which
 * type may stand in for another and what a watched video is worth. LoadConfigs fills the settings
 * from remote config, and the checks then read them without changing them. The two Note methods
 * record the times that the pacing check measures from.
 */
#include "Runtime/Ads/AdRules.h"

#include "Runtime/Debug/Debug.h"
#include "Runtime/Misc/Utilities/VorlaneUtilities.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane::Ads {
namespace {

using Config = RemoteConfigController;
using enum RCVorlaneInternal;

constexpr int defaultPacingSeconds = 60;

const std::map<QString, int> fallbackProbabilities = {
    {"N_B1", 100}, {"N_I1", 0}, {"N_I2", 100}, {"N_I3", 100}, {"N_I4", 0},
    {"N_I5", 100}, {"N_I6", 0}, {"N_AO1", 0},  {"N_AO2", 0},
};

template <class Entry>
std::map<AdType, Entry> ReadByAdType(RCVorlaneInternal key)
{
    std::map<AdType, Entry> entries;
    for (const Entry& entry : Config::GetRCValueForObject(key, std::vector<Entry>())) {
        if (!entries.emplace(entry.adType, entry).second)
            Debug::LogErrorFormat("{0} lists {1} more than once; the first entry counts", key, entry.adType);
    }
    return entries;
}

} // namespace

// Each setting has a default for when remote config gives none. Empty tables mean no enable
// condition, every impression reported and no substitutes; 0 videos per exemption means that
// videos earn no credit.
void AdRules::LoadConfigs()
{
    adProbabilitiesDictionary = Config::GetRCValueForObject(RCVL_ADS_PROBA, decltype(adProbabilitiesDictionary)());
    AdsEnableDelays = ReadByAdType<AdTypeEnableDelay>(RCVL_ADS_ENABLED_AFTER_DAYS);
    AdEventImpressionCount = ReadByAdType<AdTypeEventImpressionCount>(RCVL_ADS_EVENT_IMPRESSION_COUNT);
    DelayBeforeFullscreenAds = Config::GetRCValueForGeneric(RCVL_ADS_DELAY_BEFORE_FULLSCREEN_AD, defaultPacingSeconds);
    DeltaBetweenFullscreenAds =
        Config::GetRCValueForGeneric(RCVL_ADS_DELTA_BETWEEN_FULLSCREEN_AD, defaultPacingSeconds);
    bannerFormat = Config::GetRCValueForGeneric(RCVL_ADS_BANNER_TYPE, BannerType::ADAPTIVE);
    adReplacements = Config::GetRCValueForObject(RCVL_ADS_REPLACEMENT, decltype(adReplacements)());
    rewardedVideoRequirementForAdExemption = Config::GetRCValueForGeneric(RCVL_ADS_RV_COUNT_PER_AD_EXEMPTION, 0);
}

bool AdRules::IsAdEnableConditionValid(AdType type) const
{
    if (const auto entry = AdsEnableDelays.find(type); entry != AdsEnableDelays.end() && entry->second.condition)
        return entry->second.condition->IsValid();
    Debug::LogWarningFormat("{0} enable condition missing (assumed valid)", type);
    return true;
}

const AdRules::PercentByPlacement& AdRules::adProbabilities() const
{
    if (adProbabilitiesDictionary.empty()) {
        Debug::LogException(std::runtime_error("RCVL_ADS_PROBA holds no segment; using the fallback probabilities"));
        return fallbackProbabilities;
    }
    // The player's lifecycle segment wins over "default" even if "default" is listed earlier,
    // because the outer loop goes by preference. If neither is present, the first segment is used,
    // which exists as the empty case has already returned.
    for (const QString& wanted : {ToString(UserData::userStats().playerLifecycle()), QString("default")}) {
        for (const auto& [segment, table] : adProbabilitiesDictionary) {
            if (segment == wanted)
                return table;
        }
    }
    return adProbabilitiesDictionary.front().second;
}

// A placement that the chosen table does not list is refused without a roll.
bool AdRules::CheckAdProbability(const QString& placement) const
{
    const PercentByPlacement& table = adProbabilities();
    const auto percent = table.find(placement);
    return percent != table.end() && VorlaneUtilities::CheckProbability(percent->second);
}

bool AdRules::CanShowFullscreenAdSoSoon() const
{
    const DateTime now = DateTime::Now();
    // Until a main scene has loaded, value_or makes the elapsed time 0, so any positive delay
    // refuses. With both settings at 60, a main scene at 0:00 and an ad shown at 1:10, the next
    // may come from 2:10 on.
    return (now - mainSceneFirstTimeSession.value_or(now)).TotalSeconds() >= DelayBeforeFullscreenAds &&
           (now - lastFullscreenAdShowed).TotalSeconds() >= DeltaBetweenFullscreenAds;
}

void AdRules::NoteMainSceneLoaded()
{
    // Only the first main scene counts; later ones must not restart the delay.
    if (!mainSceneFirstTimeSession)
        mainSceneFirstTimeSession = DateTime::Now();
}

void AdRules::NoteFullscreenAdShown()
{
    lastFullscreenAdShowed = DateTime::Now();
}

// Fallback answers only when the source has an entry, so the at call after it cannot throw.
std::optional<AdType> AdRules::RollReplacement(AdType source) const
{
    const std::optional<AdType> other = Fallback(source);
    return other && VorlaneUtilities::CheckProbability(adReplacements.at(source).Probability) ? other : std::nullopt;
}

std::optional<AdType> AdRules::Fallback(AdType source) const
{
    const auto entry = adReplacements.find(source);
    // An entry that names its own type counts as no substitute, which keeps callers from trying
    // the same type twice.
    if (entry == adReplacements.end() || entry->second.Type == source)
        return std::nullopt;
    return entry->second.Type;
}

bool AdRules::ShouldSendAdImpressionEvent(AdType type, int impressions) const
{
    const auto entry = AdEventImpressionCount.find(type);
    if (entry == AdEventImpressionCount.end())
        return true;
    // A step of 10 reports impressions 10, 20 and so on. A step of 0 reports none, and testing it
    // first avoids a division by zero.
    const int step = entry->second.impressionCount;
    return step != 0 && impressions % step == 0;
}

float AdRules::FullscreenAdExemptionPerRV() const
{
    // The cast keeps the fraction: 4 videos give 0.25 each, where integer division would give 0.
    const int videos = rewardedVideoRequirementForAdExemption;
    return videos > 0 ? 1 / static_cast<float>(videos) : 0;
}

} // namespace Vorlane::Ads
