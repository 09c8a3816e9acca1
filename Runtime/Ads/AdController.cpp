#include "Runtime/Ads/AdController.h"

namespace Vorlane::Ads {

class AdMetricsStore {};
class AdRules {};
class BottomBanner {};

AdController::AdController() = default;
AdController::~AdController() = default;
Task<> AdController::SetupInternal()
{
    return Completed();
}
void AdController::OnApplicationPause(bool) {}
void AdController::OnApplicationQuit() {}
Task<> AdController::RequestInterstitial(InterstitialPlacement, OnClosed)
{
    return Completed();
}
Task<> AdController::RequestAppOpenAd(AppOpenPlacement, OnClosed)
{
    return Completed();
}
Task<bool> AdController::RequestRewardedVideo(QString, QString, RewardedPlacement)
{
    return Completed(false);
}
void AdController::RequestBottomBanner(BannerPlacement) {}
void AdController::HideBottomBanner() {}
double AdController::GetBannerExpectedHeightInDp()
{
    return 50;
}
double AdController::GetBannerExpectedHeightInPixels()
{
    return 150;
}
bool AdController::AdsEnabled()
{
    return true;
}
bool AdController::RemoveAdsPurchased()
{
    return false;
}
bool AdController::PermanentRemoveAdsActive()
{
    return false;
}
bool AdController::TemporaryRemoveAdsActive()
{
    return false;
}
int AdController::GetMetricValueSinceXDays(AdType, AdMetricType, int)
{
    return 0;
}

} // namespace Vorlane::Ads
