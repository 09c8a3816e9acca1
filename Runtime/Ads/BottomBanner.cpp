/*
 * Fills the strip at the bottom of the screen and tracks in state what was last asked for and
 * shown. A request passes the gates in AdRules, then goes either to a house banner or to the
 * mediation. The mediation's later report arrives in OnRealBannerShown, which clears the local
 * content away. Connect has to come first, since a missing localBanner turns the other operations
 * into no-ops.
 */
#include "Runtime/Ads/BottomBanner.h"

#include "Runtime/Ads/AdController.h"
#include "Runtime/Ads/AdRules.h"
#include "Runtime/Ads/Mediation/IMediation.h"
#include "Runtime/Ads/UI/LocalBanner.h"
#include "Runtime/CrossPromotion/CrossPromotionBannerController.h"
#include "Runtime/CrossPromotion/CrossPromotionController.h"
#include "Runtime/DPI/DPIController.h"

namespace Vorlane::Ads {

using namespace CrossPromotion;

void BottomBanner::Connect(IMediation& adMediation, LocalBanner* placeholder)
{
    mediation = &adMediation;
    localBanner = placeholder;
}

void BottomBanner::RequestBottomBanner_Internal(const QString& placement)
{
    // Connect sets both pointers, so a present localBanner means that mediation can be used too.
    if (!localBanner)
        return;
    state.placement = placement;
    state.received = false;
    if (!AdController::AdsEnabled() || !rules.IsAdEnableConditionValid(AdType::Banner)) {
        Debug::Log("Display Ads is disabled.");
        return;
    }
    if (!rules.CheckAdProbability(placement))
        return;

    Debug::LogFormat("Bottom Banner requested on {0}:{1}", placement, rules.bannerType());
    if (CrossPromotionController::ValidateBannerReplacement()) {
        Debug::Log("Banner CP override");
        // The two share one strip, and the one underneath would be reported as seen.
        mediation->HideBanner();
        CrossPromotionBannerController::Show();
        localBanner->SetBannerBackgroundVisible(true);
        return;
    }

    // Set before ShowBanner, so that a report arriving during that call is not overwritten with
    // activeLocal.
    state.activeState = AdActiveState::activeLocal;
    // The answer only fills received. ShowBanner is called either way, because a request without a
    // loaded banner stands until one arrives.
    state.received = mediation->CanShow(AdType::Banner, placement);
    Debug::LogFormat("Banner canShow: {0}", state.received);
    mediation->ShowBanner(placement);
    Debug::LogFormat("Banner Show called. {0}:{1}", placement, rules.bannerType());
}

void BottomBanner::Hide()
{
    if (!localBanner)
        return;
    mediation->HideBanner();
    localBanner->Hide();
    state.activeState = AdActiveState::notActive;
}

void BottomBanner::OnRealBannerShown()
{
    if (!localBanner)
        return;
    // Hide also switches the background off, so the background has to be switched on after it.
    localBanner->Hide();
    localBanner->SetBannerBackgroundVisible(true);
    state.activeState = AdActiveState::activeReal;
    state.received = true;
}

void BottomBanner::UpdateAlreadyDisplayedAds(bool adsEnabled)
{
    if (adsEnabled || !localBanner)
        return;
    // A house banner is an ad too, though the state does not know of it.
    localBanner->Hide();
    if (state.activeState == AdActiveState::notActive)
        return;
    mediation->HideBanner();
    localBanner->Show();
}

double BottomBanner::ExpectedHeightInDp(BannerType type, int screenHeightInPixels, int dpi)
{
    constexpr double shortBanner = 32;
    constexpr double standardBanner = 50;
    constexpr double tallBanner = 90;
    constexpr int shortScreen = 400;
    constexpr int standardScreen = 720;

    if (type != BannerType::SMART)
        return standardBanner;
    // Integer division drops the fraction, so 2400 pixels at 420 dpi count as 5 inches, not 5.7.
    // The dpi must not be zero.
    const int wholeInches = screenHeightInPixels / dpi;
    const int screen = wholeInches * DPIController::REFERENCE_DPI;
    if (screen <= shortScreen)
        return shortBanner;
    return screen <= standardScreen ? standardBanner : tallBanner;
}

} // namespace Vorlane::Ads
