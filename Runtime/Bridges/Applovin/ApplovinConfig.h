#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Ads/AdTypes.h"
#include "Runtime/Ads/Mediation/PlacementTable.h"

#include <QStringList>

namespace Vorlane::Ads::Mediation::Config {

/// The mediation's ad units by type and placement, each list in the order in which its units are tried.
/// This build uses the Android tables.
struct ApplovinConfig {
    using AdUnitIds = std::vector<QString>;
    using Table = PlacementTable<AdUnitIds>;

    Table BannerAdUnitIds_Android;
    Table InterstitialAdUnitIds_Android;
    Table RewardedVideoAdUnitIds_Android;
    Table AppOpenAdUnitIds_Android;
    Table BannerAdUnitIds_IOS;
    Table InterstitialAdUnitIds_IOS;
    Table RewardedVideoAdUnitIds_IOS;
    Table AppOpenAdUnitIds_IOS;

    // The tables of the running platform.
    const Table& BannerAdUnitIds() const { return BannerAdUnitIds_Android; }
    const Table& InterstitialAdUnitIds() const { return InterstitialAdUnitIds_Android; }
    const Table& RewardedVideoAdUnitIds() const { return RewardedVideoAdUnitIds_Android; }
    const Table& AppOpenAdUnitIds() const { return AppOpenAdUnitIds_Android; }
    const Table& TableOf(AdType type) const;

    AdUnitIds GetBannerAdUnitIds(const QString& placement) const { return Lookup(BannerAdUnitIds(), placement); }
    AdUnitIds GetInterstitialAdUnitIds(const QString& placement) const
    {
        return Lookup(InterstitialAdUnitIds(), placement);
    }
    AdUnitIds GetRewardedVideoAdUnitIds(const QString& placement) const
    {
        return Lookup(RewardedVideoAdUnitIds(), placement);
    }
    AdUnitIds GetAppOpenAdUnitIds(const QString& placement) const { return Lookup(AppOpenAdUnitIds(), placement); }
    AdUnitIds GetAdUnitIds(AdType type, const QString& placement) const { return Lookup(TableOf(type), placement); }
    /// Every unit once, where it first appears.
    QStringList GetAdUnits() const;

    void OnDeserialized();

    RECORD_FIELDS(BannerAdUnitIds_Android, InterstitialAdUnitIds_Android, RewardedVideoAdUnitIds_Android,
                  AppOpenAdUnitIds_Android, BannerAdUnitIds_IOS, InterstitialAdUnitIds_IOS, RewardedVideoAdUnitIds_IOS,
                  AppOpenAdUnitIds_IOS)
};

} // namespace Vorlane::Ads::Mediation::Config
