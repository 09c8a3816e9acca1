/*
 * Decides whether an ad appears and which type it is, then passes on what happened to it. A
 * fullscreen request goes through the gates, then tries a replacement, the requested type and a
 * fallback, in that order, until one is shown; a video request skips the gates. AdRules settles
 * the policy, the mediation shows the ad, and its callbacks return here to be counted by
 * AdMetricsStore and to restart the pacing clock. SetupInternal must run before any of this, as it
 * supplies the mediation.
 */
#include "Runtime/Ads/AdController.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Templates.h"
#include "Runtime/Ads/AdMetricsStore.h"
#include "Runtime/Ads/AdRules.h"
#include "Runtime/Ads/AdsSettings.h"
#include "Runtime/Ads/BottomBanner.h"
#include "Runtime/Ads/UI/AdsCanvas.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Bridges/Applovin/ApplovinManager.h"
#include "Runtime/DPI/DPIController.h"
#include "Runtime/DPI/ScaleFactorUtilities.h"
#include "Runtime/IAP/IAPController.h"
#include "Runtime/ShowableController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"

namespace Vorlane::Ads {

// The header declares rules before banner, so it already exists when BottomBanner receives it and
// is destroyed after it.
AdController::AdController()
    : rules(std::make_unique<AdRules>()),
      metrics(std::make_unique<AdMetricsStore>()),
      banner(std::make_unique<BottomBanner>(*rules))
{
}

AdController::~AdController() = default;

const AdsSettings& AdController::Settings()
{
    return AdsSettings::instance();
}

Task<> AdController::SetupInternal()
{
    // Both loads come before the callbacks are registered. LoadHistory replaces the whole history,
    // so an event counted earlier would be lost.
    rules->LoadConfigs();
    metrics->LoadHistory();

    mediation = &Mediation::ApplovinManager::instance();
    mediation->RegisterAdCallbacks({
        .AdRequested = std::bind_front(&AdController::OnAdRequested, this),
        .AdReceived = [this](AdType type, const QString&) { OnAdReceived(type); },
        .AdShown = std::bind_front(&AdController::OnAdShown, this),
        .AdClicked = std::bind_front(&AdController::OnAdClicked, this),
        .AdRevenuePaid = &AnalyticsController::OnAdRevenuePaid,
    });
    SceneController::SceneLoaded.Subscribe(this,
                                           [this](GameScene scene) { Log::Guard([&] { OnSceneLoaded(scene); }); });
    AdsEnabledChange.Subscribe(this, [this](bool adsEnabled) { banner->UpdateAlreadyDisplayedAds(adsEnabled); });

    auto* canvas = Instantiate<AdsCanvas>(Settings().AdsCanvasTemplate);
    canvas->node()->KeepAcrossScenes();
    banner->Connect(*mediation, canvas->banner);
    return Completed();
}

void AdController::OnApplicationPause(bool paused)
{
    // On resume an app-open ad has to pass the usual gates; IsUsable, the first, guards against a
    // mediation that is still null.
    if (!paused)
        RequestAppOpenAd(AppOpenPlacement::N_AO2).Forget();
}

void AdController::OnApplicationQuit()
{
    // The events are static and their handlers capture this, so they must be detached before the
    // instance goes away.
    AdsEnabledChange.Unsubscribe(this);
    SceneController::SceneLoaded.Unsubscribe(this);
}

void AdController::OnSceneLoaded(GameScene scene)
{
    if (scene == GameScene::GamePlay) {
        rules->NoteMainSceneLoaded();
        if (UI::ShowableController::activeWindowCount() == 0)
            RequestBottomBanner(BannerPlacement::N_B1);
    } else if (scene == GameScene::Home) {
        // The first main scene starts the clock for the delay before fullscreen ads. If Home is
        // that scene and the delay is 60 seconds, the interstitial requested below is refused, as
        // hardly any time has passed.
        rules->NoteMainSceneLoaded();
        HideBottomBanner();
        const bool isFirstVisit = std::exchange(firstTimeInMainMenu, false);
        RequestInterstitial(isFirstVisit ? InterstitialPlacement::N_I1 : InterstitialPlacement::N_I6).Forget();
    }
}

Task<> AdController::RequestInterstitial(InterstitialPlacement placement, OnClosed onInterstitialClosed)
{
    return instance().RequestFullscreenAd(AdType::Interstitial, ToString(placement), std::move(onInterstitialClosed));
}

Task<> AdController::RequestAppOpenAd(AppOpenPlacement placement, OnClosed onAppOpenAdClosed)
{
    return instance().RequestFullscreenAd(AdType::AppOpen, ToString(placement), std::move(onAppOpenAdClosed));
}

Task<bool> AdController::RequestRewardedVideo(QString contentType, QString content, RewardedPlacement placement)
{
    return instance().RequestVideo({std::move(contentType), std::move(content)}, ToString(placement));
}

// The chain stops at the first ad shown, so after a successful replacement neither the requested
// type nor the fallback is tried. The callback sits outside the branch so that a caller waiting to
// go on is released even when a gate or a credit stopped the ad.
Task<> AdController::RequestFullscreenAd(AdType type, QString placement, OnClosed onClosed)
{
    if (PassesGates(type, placement) && !SpendExemption(type)) {
        if (!co_await TryAdReplacement(type, placement) && !co_await RequestFullscreenAd_Internal(type, placement))
            co_await TryAdFallback(type, placement);
    }
    if (onClosed)
        onClosed();
}

// The random roll comes last, so it is made only once the fixed conditions hold.
bool AdController::PassesGates(AdType type, const QString& placement) const
{
    return IsUsable() && AdsEnabled() && rules->IsAdEnableConditionValid(type) && rules->CanShowFullscreenAdSoSoon() &&
           rules->CheckAdProbability(placement);
}

// Called only after the gates have passed, so no credit is lost on an interstitial they would have
// refused. A balance of 2.5 skips two, falling to 1.5 and then 0.5; the rest waits for more
// credit.
bool AdController::SpendExemption(AdType type)
{
    if (type != AdType::Interstitial || fullscreenAdExemptionCount < 1)
        return false;
    fullscreenAdExemptionCount -= 1;
    return true;
}

Task<bool> AdController::RequestVideo(VideoPurpose purpose, QString placement)
{
    if (!IsUsable())
        co_return false;
    bool finished = co_await TryAdReplacement(AdType::RewardedVideo, placement);
    if (!finished) {
        // An empty result means there was no video to show, and only then is the fallback tried. A
        // video that was shown but not completed gives false, which stands: no second ad and no
        // reward.
        const std::optional<bool> watched = co_await RequestRewardedVideo_Internal(purpose, placement);
        finished = watched ? *watched : co_await TryAdFallback(AdType::RewardedVideo, placement);
    }
    if (finished)
        AddFullscreenAdExemption(FullscreenAdExemptionPerRV());
    co_return finished;
}

// The substitute keeps the placement of the original request. The last argument is used only when
// the substitute is a video, to tell analytics which type it replaced.
Task<bool> AdController::TryAdReplacement(AdType source, QString placement)
{
    return ShowSubstitute(rules->RollReplacement(source), std::move(placement), {"ad_replacement", ToString(source)});
}

Task<bool> AdController::TryAdFallback(AdType source, QString placement)
{
    return ShowSubstitute(rules->Fallback(source), std::move(placement), {"ad_fallback", ToString(source)});
}

Task<bool> AdController::ShowSubstitute(std::optional<AdType> type, QString placement, VideoPurpose purpose)
{
    // Being shown is enough, even if the player left early: a type is never its own substitute, so
    // this video replaces an ad that carried no reward.
    if (type == AdType::RewardedVideo)
        co_return (co_await RequestRewardedVideo_Internal(purpose, placement)).has_value();
    if (type == AdType::Interstitial || type == AdType::AppOpen)
        co_return co_await RequestFullscreenAd_Internal(*type, placement);
    co_return false;
}

Task<bool> AdController::RequestFullscreenAd_Internal(AdType type, QString placement)
{
    // Any type other than an interstitial is handled as an app-open ad, so callers must pass only
    // these two.
    const bool isInterstitial = type == AdType::Interstitial;
    const bool canShow = mediation->CanShow(type, placement);
    Log(Format(isInterstitial ? "Interstitial Showable : {0}" : "AppOpen ad Showable : {0}", canShow));
    if (!canShow)
        co_return false;

    const bool shown = co_await (isInterstitial ? mediation->TryShowInterstitial(placement, {})
                                                : mediation->TryShowAppOpenAd(placement, {}));
    DisplayFullscreenAdFinished.Raise();
    co_return shown;
}

Task<std::optional<bool>> AdController::RequestRewardedVideo_Internal(VideoPurpose purpose, QString placement)
{
    if (!mediation->CanShow(AdType::RewardedVideo, placement))
        co_return std::nullopt;

    const bool watched = co_await mediation->ShowRewardedVideo(placement);
    AnalyticsController::OnRewardedVideoRequested(purpose.contentType, purpose.content);
    DisplayFullscreenAdFinished.Raise();
    co_return watched;
}

void AdController::OnAdRequested(AdType type, const QString&)
{
    metrics->OnVLAdRequested(type);
}

void AdController::OnAdReceived(AdType type)
{
    AdReceivedEvent.Raise(type);
    metrics->OnVLAdReceived(type);
}

// The reported placement, not the type, decides about pacing. An interstitial standing in for a
// rewarded video under a rewarded placement leaves the clock alone, while a video standing in for
// an interstitial restarts it.
void AdController::OnAdShown(AdType type, const QString& placement)
{
    metrics->OnVLAdShown(type, placement, *rules);

    if (type == AdType::Banner) {
        // A banner that was not loaded when it was asked for has arrived since.
        const bool arrivedUnannounced = !banner->State().received;
        banner->OnRealBannerShown();
        if (arrivedUnannounced)
            metrics->OnVLAdReceived(type);
        // Banners stop here, so they neither restart the pacing clock nor raise
        // DisplayFullscreenAdStarted.
        return;
    }
    // An ad that the player asked for does not put off the next one.
    if (!ParseEnum<RewardedPlacement>(placement))
        rules->NoteFullscreenAdShown();
    DisplayFullscreenAdStarted.Raise();
}

void AdController::OnAdClicked(AdType type, const QString& placement)
{
    metrics->OnVLAdClicked(type, placement);
}

void AdController::RequestBottomBanner(BannerPlacement placement)
{
    instance().banner->RequestBottomBanner_Internal(ToString(placement));
}

void AdController::RestoreBottomBanner()
{
    RequestBottomBanner(ParseEnum<BannerPlacement>(bannerState().placement).value_or(BannerPlacement::N_B1));
}

void AdController::HideBottomBanner()
{
    instance().banner->Hide();
}

const BannerState& AdController::bannerState()
{
    return instance().banner->State();
}

double AdController::GetBannerExpectedHeightInDp()
{
    return BottomBanner::ExpectedHeightInDp(instance().rules->bannerType(), Device::Profile().PixelHeight(),
                                            DPIController::DPI());
}

double AdController::GetBannerExpectedHeightInPixels()
{
    return GetBannerExpectedHeightInDp() * ScaleFactorUtilities::ScaleFactor();
}

bool AdController::AdsEnabled()
{
    return !PermanentRemoveAdsActive() && !TemporaryRemoveAdsActive();
}

bool AdController::RemoveAdsPurchased()
{
    return UserData::preferences().removeAds;
}

bool AdController::PermanentRemoveAdsActive()
{
    return RemoveAdsPurchased() || IAP::IAPController::IsVIP();
}

bool AdController::TemporaryRemoveAdsActive()
{
    return UserData::preferences().tempRemoveAdsDateTimeUTC > DateTime::UtcNow();
}

void AdController::RegisterPermanentRemoveAdsPurchased()
{
    // The preference is written first, because AdsEnabled reads it to work out the value that
    // subscribers receive.
    UserData::preferences().PermanentRemoveAdsPurchased();
    AdsEnabledChange.Raise(AdsEnabled());
}

void AdController::RegisterTemporaryRemoveAdsPurchased(int days)
{
    UserData::preferences().TemporaryRemoveAdsPurchased(days);
    AdsEnabledChange.Raise(AdsEnabled());
}

float AdController::FullscreenAdExemptionPerRV()
{
    return instance().rules->FullscreenAdExemptionPerRV();
}

void AdController::AddFullscreenAdExemption(float credit)
{
    // Credit adds up without a cap and is kept in this member alone, so it starts from 0 with each
    // instance.
    instance().fullscreenAdExemptionCount += credit;
}

int AdController::GetMetricValueSinceXDays(AdType type, AdMetricType metric, int noOfDays)
{
    return instance().metrics->GetMetricValueSinceXDays(type, metric, noOfDays);
}

} // namespace Vorlane::Ads
