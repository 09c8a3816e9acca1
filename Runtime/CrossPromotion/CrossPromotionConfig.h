#pragma once

#include "Runtime/Game/Condition.h"

#include <optional>
#include <variant>
#include <vector>

namespace Vorlane::CrossPromotion {

NAMED_ENUM(CrossPromotionFeature, CUSTOMIZE, SHARE);

/// One of the maker's apps.
struct AppDefinition {
    /// The name under which the rest of the configuration refers to the app.
    QString AppName;
    QString AppBundleName;
    QString IOSAppId;

    /// The id in this platform's store.
    const QString& AppID() const { return AppBundleName; }

    RECORD_FIELDS(AppName, AppBundleName, IOSAppId)
};

/// A picture that is downloaded once and then kept.
struct RemoteImage {
    QString LocalFilename;
    QString URL;

    QString CacheFileName() const { return LocalFilename + ".dat"; }

    RECORD_FIELDS(LocalFilename, URL)
};

struct CrossPromotionBannerConfig {
    /// The background: "#RRGGBB", "#RRGGBBAA" or the name of a colour.
    QString Color;
    /// A text key.
    QString Title;

    RECORD_FIELDS(Color, Title)
};

struct CrossPromotionAppBannerConfig : CrossPromotionBannerConfig {
    QString AppName;
    RemoteImage Icon;

    RECORD_FIELDS(Color, Title, AppName, Icon)
};

struct CrossPromotionFeatureBannerConfig : CrossPromotionBannerConfig {
    CrossPromotionFeature Feature = CrossPromotionFeature::CUSTOMIZE;

    RECORD_FIELDS(Color, Title, Feature)
};

using HouseBanner = std::variant<CrossPromotionAppBannerConfig, CrossPromotionFeatureBannerConfig>;

/// When a house banner takes the place of the mediation's.
struct CrossPromotionAdReplacementCondition {
    Vorlane::Condition Condition;
    /// In percent.
    float ReplacementProbability = 0;

    RECORD_FIELDS(Condition, ReplacementProbability)
};

struct CrossPromotionAdsConfig {
    /// Seconds that each house banner stays.
    int BannerDuration = 0;
    /// Whether house banners stand in for the placeholder picture.
    bool BannerFallback = false;
    CrossPromotionAdReplacementCondition BannerReplacementCondition;
    std::vector<CrossPromotionAppBannerConfig> CrossPromotionAppBanners;
    std::vector<CrossPromotionFeatureBannerConfig> CrossPromotionFeatureBanners;

    RECORD_FIELDS(BannerDuration, BannerFallback, BannerReplacementCondition, CrossPromotionAppBanners,
                  CrossPromotionFeatureBanners)
};

struct CrossPromotionMoreGameAppConfig {
    QString AppName;
    RemoteImage Thumbnail;

    QString ShortAppName() const { return QString(AppName).remove("KTR ").remove(' '); }
    /// The key of the line that advertises the app.
    QString LocalizedText() const { return "VL_CrossPromo_Short_" + ShortAppName(); }

    RECORD_FIELDS(AppName, Thumbnail)
};

struct CrossPromotionMoreGameConfig {
    std::vector<CrossPromotionMoreGameAppConfig> MoreGameApps;

    RECORD_FIELDS(MoreGameApps)
};

} // namespace Vorlane::CrossPromotion
