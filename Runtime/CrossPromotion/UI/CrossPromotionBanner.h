#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/CrossPromotion/CrossPromotionConfig.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/UI/Components/VL_DynamicImage.h"

namespace Vorlane::CrossPromotion {

/// One house banner: an icon and a line of text on a colour.
class CrossPromotionBanner : public Behaviour {
    Q_OBJECT

public:
    /// Leaves the banner transparent.
    void Init(std::function<void()> onClick);
    void SetupAsAppBanner(const CrossPromotionAppBannerConfig& config);
    void SetupAsFeatureBanner(const CrossPromotionFeatureBannerConfig& config);

    Task<> Show() { return FadeTo(1); }
    Task<> Hide() { return FadeTo(0); }
    Task<> Destroy(bool fadeOut);

    /// The bundle of the features' icons.
    TEMPLATE_VALUE(QString, assetbundle)
    /// The address of the picture that stands in until an app's icon has arrived.
    TEMPLATE_VALUE(QString, bannerBtnPlaceHolder)
    /// Of a fade from transparent to opaque.
    TEMPLATE_VALUE(double, fadeDuration, 0.3)
    TEMPLATE_REF(Platform::Graphic, background)
    TEMPLATE_REF(Vorlane::UI::VL_DynamicImage, icon)
    TEMPLATE_REF(Vorlane::LocalizedText, title)
    TEMPLATE_REF(Platform::Button, button)

private:
    void Setup(const CrossPromotionBannerConfig& config);
    Task<> FadeTo(double alpha);

    Tween fade;
};

} // namespace Vorlane::CrossPromotion
