/*
 * Shows one item at a time, with an icon, a title and a background, and fades it in and out.
 * `Init` comes first and sets the opacity to 0, a `SetupAs` method fills in the content, and
 * `Show` and `Hide` both go through `FadeTo`.
 */
#include "Runtime/CrossPromotion/UI/CrossPromotionBanner.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Markup.h"
#include "Runtime/AssetBundles/ABAddress.h"

namespace Vorlane::CrossPromotion {

TEMPLATE_TYPE(CrossPromotionBanner);

void CrossPromotionBanner::Init(std::function<void()> onClick)
{
    button->Clicked.Subscribe(this, std::move(onClick));
    node()->setOpacity(0);
}

void CrossPromotionBanner::SetupAsAppBanner(const CrossPromotionAppBannerConfig& config)
{
    icon->Set(ABAddress::FromPath(bannerBtnPlaceHolder), config.Icon.CacheFileName(), config.Icon.URL);
    Setup(config);
}

void CrossPromotionBanner::SetupAsFeatureBanner(const CrossPromotionFeatureBannerConfig& config)
{
    const QString feature = ToString(config.Feature);
    // Only the first letter keeps its case, so a feature named "SHARE" gives an icon name that
    // ends in "Share".
    icon->Set(ABAddress(assetbundle, "CtaKtrBanner_Btn_Icon_" + feature.first(1) + feature.sliced(1).toLower()));
    Setup(config);
}

void CrossPromotionBanner::Setup(const CrossPromotionBannerConfig& config)
{
    // A colour that can't be parsed leaves the background as it is.
    if (const QColor color = ParseHtmlColor(config.Color); color.isValid())
        background->SetColor(color);
    title->Set(config.Title);
}

Task<> CrossPromotionBanner::Destroy(bool fadeOut)
{
    if (fadeOut)
        co_await Hide();
    Platform::Destroy(node());
}

Task<> CrossPromotionBanner::FadeTo(double alpha)
{
    fade.Cancel();
    // The time shrinks with the distance: with a `fadeDuration` of 0.3, going from opacity 0.4 to
    // 1 takes 0.3 * 0.6 = 0.18 seconds.
    fade = Tween::Alpha(node(), alpha, fadeDuration * std::abs(alpha - node()->opacity()));
    return fade.AsTask();
}

} // namespace Vorlane::CrossPromotion

#include "moc_CrossPromotionBanner.cpp"
