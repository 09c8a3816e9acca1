/*
 * Selects, collects and cleans the ad unit ids of the running platform. The trimming after
 * deserialization comes first, because the ids are later compared as exact text.
 */
#include "Runtime/Bridges/Applovin/ApplovinConfig.h"

#include <array>
#include <stdexcept>

namespace Vorlane::Ads::Mediation::Config {
namespace {

/// Those of the running platform.
constexpr std::array tablesInUse{
    &ApplovinConfig::BannerAdUnitIds_Android,
    &ApplovinConfig::InterstitialAdUnitIds_Android,
    &ApplovinConfig::RewardedVideoAdUnitIds_Android,
    &ApplovinConfig::AppOpenAdUnitIds_Android,
};

void TrimAdUnits(ApplovinConfig::Table& table)
{
    for (auto& [placement, units] : table) {
        for (QString& unit : units)
            unit = unit.trimmed();
    }
}

} // namespace

// Returns a reference into this config, so it lives no longer than the config does.
const ApplovinConfig::Table& ApplovinConfig::TableOf(AdType type) const
{
    switch (type) {
    case AdType::Banner: return BannerAdUnitIds();
    case AdType::Interstitial: return InterstitialAdUnitIds();
    case AdType::RewardedVideo: return RewardedVideoAdUnitIds();
    case AdType::AppOpen: return AppOpenAdUnitIds();
    }
    // Reached by a value outside the four enumerators, such as one cast from a number.
    throw std::invalid_argument("Unknown ad type");
}

QStringList ApplovinConfig::GetAdUnits() const
{
    QStringList all;
    for (const auto table : tablesInUse) {
        for (const auto& [placement, units] : this->*table)
            std::ranges::copy(units, std::back_inserter(all));
    }
    // Units listed as a, b, a become a, b.
    all.removeDuplicates();
    return all;
}

void ApplovinConfig::OnDeserialized()
{
    for (const auto table : tablesInUse)
        TrimAdUnits(this->*table);
}

} // namespace Vorlane::Ads::Mediation::Config
