/*
 * Keeps at most one house banner on screen and leads it through the configured items. `Init`
 * stores the setup, `Show` makes a banner and starts the `Rotate` coroutine, and `RefreshBanner`
 * moves the cursor and fills the banner. The cursor outlives the banner, so a later `Show` goes on
 * with the next item, and a click is resolved through the same cursor.
 */
#include "Runtime/CrossPromotion/CrossPromotionBannerController.h"

#include "Platform/Engine/Templates.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/CrossPromotion/CrossPromotionController.h"
#include "Runtime/CrossPromotion/UI/CrossPromotionBanner.h"
#include "Runtime/Misc/Extensions/EnumerableExtension.h"

namespace Vorlane::CrossPromotion {

CrossPromotionBannerController& CrossPromotionBannerController::instance()
{
    return PerRun<CrossPromotionBannerController>();
}

void CrossPromotionBannerController::Init(Setup setup)
{
    instance().setup = std::move(setup);
    instance().cursor.reset();
}

void CrossPromotionBannerController::Show()
{
    auto& self = instance();
    if (!self.setup.parent)
        return;
    // An empty cursor means that no item was shown since `Init`. Shuffling later would put another
    // item at the cursor's position.
    if (!self.cursor)
        self.setup.banners = EnumerableExtension::ToList(EnumerableExtension::Shuffle(self.setup.banners));

    // The old coroutine has to end before `banner` is replaced: it reads that field again after
    // each wait, so two loops would drive the new banner.
    HideAndDestroy();
    self.banner = Instantiate<CrossPromotionBanner>(self.setup.bannerTemplate, self.setup.parent);
    self.banner->Init([&self] { self.OnBannerClicked(); });
    self.rotation = self.Rotate();
}

void CrossPromotionBannerController::HideAndDestroy()
{
    instance().rotation.Cancel();
    // The field is cleared in the same step, so a second call finds nothing to destroy.
    if (const Ref<CrossPromotionBanner> shown = std::exchange(instance().banner, nullptr))
        shown->Destroy(false).Forget();
}

Task<> CrossPromotionBannerController::Rotate()
{
    while (true) {
        RefreshBanner();
        co_await banner->Show();
        if (!setup.autoRefresh)
            co_return;
        co_await WaitSeconds(setup.bannerDuration);
        co_await banner->Hide();
    }
}

void CrossPromotionBannerController::RefreshBanner()
{
    if (setup.banners.empty())
        return;
    // With three banners the cursor runs 0, 1, 2 and then (2 + 1) % 3 = 0. The return above also
    // keeps the modulo from dividing by zero.
    cursor = cursor ? (*cursor + 1) % setup.banners.size() : 0;

    const HouseBanner& item = setup.banners[*cursor];
    if (const auto* feature = std::get_if<CrossPromotionFeatureBannerConfig>(&item)) {
        banner->SetupAsFeatureBanner(*feature);
        AnalyticsController::OnFeatureCrossPromoViewed(ToString(feature->Feature));
    } else {
        const auto& app = std::get<CrossPromotionAppBannerConfig>(item);
        banner->SetupAsAppBanner(app);
        AnalyticsController::OnAppCrossPromoViewed(app.AppName);
    }
}

void CrossPromotionBannerController::OnBannerClicked() const
{
    // Without configured banners the cursor stays empty, and a click does nothing.
    if (!cursor)
        return;
    const HouseBanner& item = setup.banners[*cursor];
    if (const auto* feature = std::get_if<CrossPromotionFeatureBannerConfig>(&item))
        CrossPromotionController::CrossPromoteFeature(feature->Feature);
    else
        CrossPromotionController::CrossPromoteApp(std::get<CrossPromotionAppBannerConfig>(item).AppName);
}

} // namespace Vorlane::CrossPromotion
