/*
 * Ties the bottom banner to a window: the automatic calls act only when `showBanner` is set, while
 * the static `DisplayBanner` requests it whatever the flag says.
 */
#include "Runtime/UI/VL_WindowAd.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Ads/AdController.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_WindowAd);

void VL_WindowAd::ShowAdsAuto() const
{
    if (showBanner)
        DisplayBanner();
}

void VL_WindowAd::HideAdsAuto() const
{
    if (showBanner)
        Ads::AdController::HideBottomBanner();
}

void VL_WindowAd::DisplayBanner()
{
    Ads::AdController::RequestBottomBanner(Ads::BannerPlacement::N_B1);
}

} // namespace Vorlane::UI

#include "moc_VL_WindowAd.cpp"
