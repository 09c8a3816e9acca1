/*
 * Switches the strip between a house banner, a local picture and nothing, with the footer as its
 * background. It keeps no record of what is up.
 */
#include "Runtime/Ads/UI/LocalBanner.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/CrossPromotion/CrossPromotionBannerController.h"
#include "Runtime/CrossPromotion/CrossPromotionController.h"

namespace Vorlane::Ads {

using namespace CrossPromotion;

TEMPLATE_TYPE(LocalBanner);

void LocalBanner::Show()
{
    if (CrossPromotionController::ValidateBannerFallback())
        CrossPromotionBannerController::Show();
    else
        localImage->SetActive(true);
    SetBannerBackgroundVisible(true);
}

void LocalBanner::Hide()
{
    // Both kinds of content are taken down, because nothing here remembers which one Show chose.
    CrossPromotionBannerController::HideAndDestroy();
    localImage->SetActive(false);
    SetBannerBackgroundVisible(false);
}

void LocalBanner::SetBannerBackgroundVisible(bool visible)
{
    footer->SetActive(visible);
}

void LocalBanner::FixFooterDimensions()
{
    footer->setHeight(AdController::GetBannerExpectedHeightInDp());
}

} // namespace Vorlane::Ads

#include "moc_LocalBanner.cpp"
