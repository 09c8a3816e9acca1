#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

namespace Vorlane::CrossPromotion {

struct CrossPromotionSettings : VorlaneSettingsBase<CrossPromotionSettings> {
    static constexpr auto reference = "crossPromotionSettings";

    /// The names of the templates that hold the `CrossPromotionCanvas` and one `CrossPromotionBanner`.
    QString CrossPromotionAdsCanvasTemplate;
    QString BannerTemplate;
    /// Whether house banners follow one another by themselves.
    bool BannerAutoRefresh = false;

    RECORD_FIELDS(CrossPromotionAdsCanvasTemplate, BannerTemplate, BannerAutoRefresh)
};

} // namespace Vorlane::CrossPromotion
