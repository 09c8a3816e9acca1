/*
 * Maps a placement name to the header-bidding slot id to request for it. A call runs from a getter
 * through the accessor that picks the platform's table into Slot, which looks the placement up and
 * trims the text. Nothing is cached or changed on the way, so the getters can be called in any
 * order once the record is filled. AmazonAPSManager reads the app id once and the slots at each
 * bid request, and takes an empty slot as the sign to request nothing.
 */
#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Ads/Mediation/PlacementTable.h"

namespace Vorlane::Ads::Mediation::Config {

/// The app's id and slots at the header-bidding service. This build uses the Android members. A getter answers with
/// an empty text for a placement without a slot.
struct AmazonAPSConfig {
    using Table = PlacementTable<QString>;

    QString AppID_Android = "<AMAZON APP ID>";
    QString AppID_IOS = "<AMAZON APP ID>";
    Table BannerPhoneSlotIds_Android;
    Table BannerTabletSlotIds_Android;
    Table InterstitialStaticSlotIds_Android;
    Table InterstitialVideoSlotIds_Android;
    Table RewardedVideoSlotIds_Android;
    Table AppOpenSlotIds_Android;
    Table BannerPhoneSlotIds_IOS;
    Table BannerTabletSlotIds_IOS;
    Table InterstitialStaticSlotIds_IOS;
    Table InterstitialVideoSlotIds_IOS;
    Table RewardedVideoSlotIds_IOS;
    Table AppOpenSlotIds_IOS;

    // Trimmed at each read, so the stored text stays as it was delivered.
    QString AppID() const { return AppID_Android.trimmed(); }

    // The tables of the running platform.
    const Table& BannerPhoneSlotIds() const { return BannerPhoneSlotIds_Android; }
    const Table& BannerTabletSlotIds() const { return BannerTabletSlotIds_Android; }
    const Table& InterstitialStaticSlotIds() const { return InterstitialStaticSlotIds_Android; }
    const Table& InterstitialVideoSlotIds() const { return InterstitialVideoSlotIds_Android; }
    const Table& RewardedVideoSlotIds() const { return RewardedVideoSlotIds_Android; }
    const Table& AppOpenSlotIds() const { return AppOpenSlotIds_Android; }

    // Phone and tablet banners have tables of their own because a slot goes with a size:
    // AmazonAPSManager sends 320x50 with this one and 728x90 with the tablet one.
    QString GetBannerPhoneSlotId(const QString& placement) const { return Slot(BannerPhoneSlotIds(), placement); }
    QString GetBannerTabletSlotId(const QString& placement) const { return Slot(BannerTabletSlotIds(), placement); }
    // Static and video slots are kept apart so that one interstitial placement can bring in two
    // bids, one, or none.
    QString GetInterstitialStaticSlotId(const QString& placement) const
    {
        return Slot(InterstitialStaticSlotIds(), placement);
    }
    QString GetInterstitialVideoSlotId(const QString& placement) const
    {
        return Slot(InterstitialVideoSlotIds(), placement);
    }
    QString GetRewardedVideoSlotId(const QString& placement) const { return Slot(RewardedVideoSlotIds(), placement); }
    QString GetAppOpenSlotId(const QString& placement) const { return Slot(AppOpenSlotIds(), placement); }

    RECORD_FIELDS(AppID_Android, AppID_IOS, BannerPhoneSlotIds_Android, BannerTabletSlotIds_Android,
                  InterstitialStaticSlotIds_Android, InterstitialVideoSlotIds_Android, RewardedVideoSlotIds_Android,
                  AppOpenSlotIds_Android, BannerPhoneSlotIds_IOS, BannerTabletSlotIds_IOS,
                  InterstitialStaticSlotIds_IOS, InterstitialVideoSlotIds_IOS, RewardedVideoSlotIds_IOS,
                  AppOpenSlotIds_IOS)

private:
    // Trimming also turns a slot made of blanks into an empty one, which then counts as no slot: "
    // ab " gives "ab", and "  " gives "".
    static QString Slot(const Table& table, const QString& placement) { return Lookup(table, placement).trimmed(); }
};

} // namespace Vorlane::Ads::Mediation::Config
