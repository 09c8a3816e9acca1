#pragma once

#include "Platform/Engine/Node.h"
#include "Platform/Engine/Task.h"
#include "Runtime/CrossPromotion/CrossPromotionConfig.h"

namespace Vorlane::CrossPromotion {

class CrossPromotionBanner;

/// Puts up the house banner and takes it through the configured banners, in an order drawn once per run.
class CrossPromotionBannerController : public QObject {
public:
    struct Setup {
        /// Seconds that each banner stays fully shown.
        double bannerDuration = 0;
        std::vector<HouseBanner> banners;
        Ref<Node> parent;
        bool autoRefresh = false;
        QString bannerTemplate;
    };

    static void Init(Setup setup);
    /// Replaces the banner on screen, and its rotation, by one that goes on with the next item. Nothing before `Init`.
    static void Show();
    static void HideAndDestroy();

private:
    static CrossPromotionBannerController& instance();

    Task<> Rotate();
    void RefreshBanner();
    void OnBannerClicked() const;

    Setup setup;
    /// The position in `setup.banners` of the item shown last.
    std::optional<std::size_t> cursor;
    Ref<CrossPromotionBanner> banner;
    Task<> rotation;
};

} // namespace Vorlane::CrossPromotion
