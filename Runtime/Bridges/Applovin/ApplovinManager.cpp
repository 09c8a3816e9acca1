/*
 * Loads, shows and reloads ads through the mediation service and passes its events on to the
 * registered callbacks. Initialization waits for the bidding service, starts the mediation and
 * ends once its Initialized event has been handled. That handler subscribes to the ad events and
 * starts the first loads, with bids attached beforehand. Full-screen shows and event handlers meet
 * in `showings`: Show resets the entry of its type and waits, and the handlers set the flags that
 * end the wait. Banners use a remembered request instead, which OnLoaded replays when a fitting
 * unit arrives.
 */
#include "Runtime/Bridges/Applovin/ApplovinManager.h"

#include "Platform/Data/Json.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Ads/AdMediation.h"
#include "Platform/Services/Ads/TestAdCaptions.h"
#include "Platform/Services/Services.h"
#include "Runtime/Ads/AdsSettings.h"
#include "Runtime/Analytics/AnalyticsVocabulary.h"
#include "Runtime/Bridges/AmazonAPS/AmazonAPSManager.h"
#include "Runtime/Bridges/AppsFlyer/AppsFlyerManager.h"
#include "Runtime/Consent/GeoLocationController.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane::Ads::Mediation {
namespace {

using enum RCVorlaneInternal;

/// The wait before a retry doubles this many times.
constexpr int longestBackOff = 6;

// Banners have no entry, and Show reads this with at(), which throws for a missing key. A new
// full-screen type needs a line here.
const std::map<AdType, QString> showFailures = {
    {AdType::Interstitial, "RequestInterstitial: failed to show"},
    {AdType::RewardedVideo, "RequestRewardedVideo: failed to show"},
    {AdType::AppOpen, "RequestAppOpen: failed to show"},
};

AdMediation& Sdk()
{
    return Services::Get<AdMediation>();
}

// UnitOf and TypeOf cast between the two enums by number, so a type and its format must have equal
// values. Moving RewardedVideo or AppOpen in only one enum stops the build here.
static_assert(static_cast<int>(AdType::RewardedVideo) == static_cast<int>(AdFormat::Rewarded) &&
              static_cast<int>(AdType::AppOpen) == static_cast<int>(AdFormat::AppOpen));

AdUnit UnitOf(AdType type, const QString& id)
{
    return {static_cast<AdFormat>(type), id};
}

AdType TypeOf(const AdInfo& ad)
{
    return static_cast<AdType>(ad.unit.format);
}

// An unset callback is skipped, so events that come before RegisterAdCallbacks go unreported.
void Report(const AdCallbacks::Report& callback, AdType type, const QString& placement = {})
{
    if (callback)
        callback(type, placement);
}

// Has to run before the unit's load, or that load goes out without the bids.
void AttachBids(const AdUnit& unit, const std::vector<AmazonAdPayload>& bids)
{
    for (const AmazonAdPayload& bid : bids) {
        if (bid.value.has_value())
            Sdk().SetLocalExtraParameter(unit, bid.key, bid.value);
    }
}

/// The local service's test ads speak the app's language.
void LabelTestAds()
{
    const auto text = [](const char* key) { return LocalizationController::GetString(QString(key)); };
    TestAdCaptions::Set({
        .badge = text("VL_TestAd_Badge"),
        .bannerNote = text("VL_TestAd_BannerNote"),
        .banner = text("VL_TestAd_Banner"),
        .interstitial = text("VL_TestAd_Interstitial"),
        .rewarded = text("VL_TestAd_Rewarded"),
        .appOpen = text("VL_TestAd_AppOpen"),
        .screenNote = text("VL_TestAd_ScreenNote"),
        .countClick = text("VL_TestAd_CountClick"),
        .clickCounted = text("VL_TestAd_ClickCounted"),
        .close = text("VL_TestAd_Close"),
        // Formatted once, here: a translation that does not format is shown as it is written.
        .rewardComing =
            [](int seconds) {
                // The other captions are fixed text until LabelTestAds runs again; this one is
                // looked up at each call because it carries the number of seconds.
                return LocalizationController::GetString(QString("VL_TestAd_RewardComing"), {QString::number(seconds)});
            },
        .rewardEarned = text("VL_TestAd_RewardEarned"),
    });
}

// Returned, not thrown: the event handlers hand it to LogException and carry on.
std::runtime_error Failure(const QString& format, const AdInfo& ad, const QString& error)
{
    return std::runtime_error((Format(format, TypeOf(ad), ad.unit.id) + "\n" + error).toStdString());
}

} // namespace

Task<> ApplovinManager::SetupInternal()
{
    config = RemoteConfigController::GetRCValueForObject(RCVL_ADS_APPLOVIN_CONFIG, Config::ApplovinConfig());
    bannerType = RemoteConfigController::GetRCValueForGeneric(RCVL_ADS_BANNER_TYPE, BannerType::ADAPTIVE);
    LocalizationController::OnActiveLocalizationChanged.Subscribe(this, &LabelTestAds);
    // Localization may have become usable before the subscription above, and its event may be
    // past. The direct call covers that case, the subscription every later change.
    if (LocalizationController::instance().IsUsable())
        LabelTestAds();
    return Completed();
}

Task<> ApplovinManager::InitializeInternal()
{
    // The handler of the Initialized event requests bids straight away, which needs the bidding
    // service's config, device type and start-up to be in place.
    co_await AmazonAPSManager::instance().WaitUntilInitialized();

    const QString attributionId = AppsFlyerManager::AppsFlyerId();
    const QStringList adUnits = config.GetAdUnits();
    // Subscribed before Initialize is called, so the event cannot be missed however early it
    // comes.
    Sdk().Initialized.Subscribe(this, &ApplovinManager::OnSdkInitialized);
    Sdk().Initialize({
        .sdkKey = AdsSettings::instance().SDK_KEY,
        .userId = attributionId,
        .verboseLogging = RemoteConfigController::GetRCValueForGeneric(RCVL_ADS_APPLOVIN_VERBOSE_LOGGING, false),
        .adUnits = adUnits,
    });
    Log("Initialize Applovin with adUnits : \n" + adUnits.join('\n'));

    PostbackData_JSON = ToJson(std::vector<std::pair<QString, QString>>{
        {ToString(VL_Analytics_Parameters::KTR_ID), VorlaneAdapter::userKTRID()},
        {ToString(VL_Analytics_Parameters::AF_ID), attributionId},
    });
    Log("Applovin PostbackData : " + PostbackData_JSON);

    // OnSdkInitialized sets the flag. There is no time limit: until the event arrives the service
    // stays uninitialized and CanShow answers false.
    co_await WaitUntil([this] { return initialized; });
}

void ApplovinManager::OnSdkInitialized()
{
    Sdk().SetMuted(RemoteConfigController::GetRCValueForGeneric(RCVL_ADS_MUTED, false));
    // Comes before the set-up tasks, so that the result of even the first load finds its handler.
    SubscribeToAdEvents();
    SetUpBanners().Forget();
    // Each type runs in a task of its own, so slow bids for one do not hold up the others. Nothing
    // here waits for them: the service can be initialized before an ad is loaded.
    for (const AdType type : {AdType::Interstitial, AdType::RewardedVideo, AdType::AppOpen})
        SetUpFullscreenAds(type).Forget();
    initialized = true;
}

void ApplovinManager::SubscribeToAdEvents()
{
    AdMediation& sdk = Sdk();
    sdk.Loaded.Subscribe(this, &ApplovinManager::OnLoaded);
    sdk.LoadFailed.Subscribe(this, &ApplovinManager::OnLoadFailed);
    sdk.Displayed.Subscribe(this, &ApplovinManager::OnDisplayed);
    sdk.DisplayFailed.Subscribe(this, &ApplovinManager::OnDisplayFailed);
    sdk.Hidden.Subscribe(this, &ApplovinManager::OnHidden);
    sdk.Clicked.Subscribe(this, &ApplovinManager::OnClicked);
    sdk.RevenuePaid.Subscribe(this, &ApplovinManager::OnRevenuePaid);
    // Only noted here. Show returns the flag with the rest of its entry once the ad has closed.
    sdk.RewardReceived.Subscribe(this, [this] { showings[AdType::RewardedVideo].rewarded = true; });
    sdk.BannerCollapsed.Subscribe(this, [this] { Log("Banner Collapsed"); });
    sdk.BannerExpanded.Subscribe(this, [this] { Log("Banner Expanded"); });
}

// App-open ads match no branch and get an empty list, so they load without bids.
Task<std::vector<AmazonAdPayload>> ApplovinManager::CollectBids(AdType type, QString placement)
{
    if (type == AdType::Interstitial)
        co_return co_await AmazonAPSManager::CreateInterstitial(placement);

    std::optional<AmazonAdPayload> bid;
    if (type == AdType::Banner)
        bid = co_await AmazonAPSManager::CreateBanner(placement);
    else if (type == AdType::RewardedVideo)
        bid = co_await AmazonAPSManager::CreateRewardedVideo(placement);
    co_return bid ? std::vector{*bid} : std::vector<AmazonAdPayload>();
}

Task<> ApplovinManager::SetUpBanners()
{
    // The loop keeps references into `config` while it waits for bids, so the config must not be
    // replaced after setup. The same holds for SetUpFullscreenAds.
    for (const auto& [placement, ids] : config.TableOf(AdType::Banner)) {
        for (const QString& id : ids) {
            // Requested anew for each unit, whereas the units of a full-screen placement share one
            // set: a banner placement with two units makes two requests.
            const auto bids = co_await CollectBids(AdType::Banner, placement);
            AttachBids(UnitOf(AdType::Banner, id), bids);
            BannerSetup setup{.placement = placement, .customData = PostbackData_JSON, .background = Qt::transparent};
            if (bannerType != BannerType::ADAPTIVE)
                setup.extraParameters["adaptive_banner"] = "false";
            Sdk().CreateBanner(id, setup);
        }
    }
}

Task<> ApplovinManager::SetUpFullscreenAds(AdType type)
{
    for (const auto& [placement, ids] : config.TableOf(type)) {
        const auto bids = co_await CollectBids(type, placement);
        for (const QString& id : ids)
            AttachBids(UnitOf(type, id), bids);
        // Last, so that every unit of the placement has its bids when its first load starts.
        LoadAds(type, placement);
    }
}

// Reports one request per call, however many units it loads. With a ready, b not ready and a blank
// id, only b is loaded. Show also calls this when it finds nothing to show.
void ApplovinManager::LoadAds(AdType type, const QString& placement)
{
    Report(callbacks.AdRequested, type, placement);
    for (const QString& id : config.GetAdUnitIds(type, placement)) {
        if (!id.isEmpty() && !Sdk().IsReady(UnitOf(type, id)))
            Sdk().Load(UnitOf(type, id));
    }
}

Task<> ApplovinManager::RetryLoad(AdType type, QString adUnit)
{
    int& attempts = retryAttempts[type];
    // Counted per type, so when units a and b fail in turn, a waits 1 << 1 = 2 seconds and b 1 <<
    // 2 = 4. The wait is worked out before the coroutine suspends, so later failures or a reset do
    // not alter it.
    attempts = std::min(attempts + 1, longestBackOff);
    co_await WaitSeconds(1 << attempts);
    Sdk().Load(UnitOf(type, adUnit));
}

void ApplovinManager::RegisterAdCallbacks(AdCallbacks adCallbacks)
{
    callbacks = std::move(adCallbacks);
}

bool ApplovinManager::CanShow(AdType adType, const QString& placement) const
{
    // The IsDefined check keeps out values for which the config's TableOf would throw.
    if (!IsInitialized() || !IsDefined(adType))
        return false;
    // For a banner the placement plays no part: any loaded banner gives true. ShowBanner does look
    // at the placement, and remembers the request if none of its units is loaded.
    return adType == AdType::Banner ? !bannersLoaded.empty() : GetShowableAdUnit(adType, placement).has_value();
}

// The first match in config order wins: with units a, b and only b ready, the answer is b. Blank
// ids are passed over. Loaded banners are tracked here in `bannersLoaded`; for the other types the
// service is asked.
std::optional<QString> ApplovinManager::GetShowableAdUnit(AdType type, const QString& placement) const
{
    for (const QString& id : config.GetAdUnitIds(type, placement)) {
        if (!id.isEmpty() && (type == AdType::Banner ? bannersLoaded.contains(id) : Sdk().IsReady(UnitOf(type, id))))
            return id;
    }
    return std::nullopt;
}

// A request that cannot be met yet is remembered, and a later one replaces it. It stays remembered
// even after the banner is shown, until HideBanner clears it.
void ApplovinManager::ShowBanner(const QString& placement)
{
    if (!IsInitialized()) {
        bannerRequestCachedPlacement = placement;
        return;
    }
    const std::optional<QString> id = GetShowableAdUnit(AdType::Banner, placement);
    if (!id) {
        Log("Banner ad request cached (no ad showable)");
        bannerRequestCachedPlacement = placement;
        Report(callbacks.AdRequested, AdType::Banner, placement);
        return;
    }

    Log("Showable banner ad : " + *id);
    // OnLoaded repeats this call for a remembered request, so without this return a banner already
    // on screen would be shown and reported again at each load.
    if (bannerActiveAdUnit == id)
        return;
    // The old unit is hidden first, so that switching from b to a never leaves both on screen.
    if (bannerActiveAdUnit)
        Sdk().HideBanner(*bannerActiveAdUnit);
    Sdk().ShowBanner(*id, placement);
    bannerActiveAdUnit = id;
    Log(Format("{0} ad ({1}) displayed", AdType::Banner, *id));
    Report(callbacks.AdShown, AdType::Banner, placement);
}

void ApplovinManager::HideBanner()
{
    // Without this, a banner that finishes loading later would appear although it was hidden.
    // Clearing the active unit below matters as well: otherwise the next ShowBanner would take the
    // unit as still on screen and return early.
    bannerRequestCachedPlacement.reset();
    if (const std::optional<QString> id = std::exchange(bannerActiveAdUnit, std::nullopt)) {
        Sdk().HideBanner(*id);
        Log("Banner hidden");
    }
}

Task<bool> ApplovinManager::TryShowInterstitial(QString placement, OnClosed onInterstitialClosed)
{
    return TryShow(AdType::Interstitial, std::move(placement), std::move(onInterstitialClosed));
}

Task<bool> ApplovinManager::TryShowAppOpenAd(QString placement, OnClosed onAppOpenAdClosed)
{
    return TryShow(AdType::AppOpen, std::move(placement), std::move(onAppOpenAdClosed));
}

// Runs `onClosed` in each case, also when the service is not initialized, no ad is ready or the
// show fails, so a caller can continue its flow there. The result is true only if an ad was shown
// and closed.
Task<bool> ApplovinManager::TryShow(AdType type, QString placement, OnClosed onClosed)
{
    const bool closed = IsInitialized() && (co_await Show(type, placement)).closed;
    if (onClosed)
        onClosed();
    co_return closed;
}

Task<bool> ApplovinManager::ShowRewardedVideo(QString placement)
{
    if (!IsInitialized())
        co_return false;
    // False as well when no ad was ready, the show failed or the user closed the ad before the
    // reward.
    const bool rewarded = (co_await Show(AdType::RewardedVideo, placement)).rewarded;
    Log(Format("RewardedVideo Reward granted : {0}", rewarded));
    co_return rewarded;
}

Task<ApplovinManager::Showing> ApplovinManager::Show(AdType type, QString placement)
{
    const std::optional<QString> id = GetShowableAdUnit(type, placement);
    if (type == AdType::Interstitial)
        Log(id ? "Showable interstitial ad : " + *id : "Interstitial ad request denied (no ad showable)");
    // Starts loading for a later attempt and returns at once with all flags false; it does not
    // wait for the load.
    if (!id) {
        LoadAds(type, placement);
        co_return Showing();
    }

    // The handlers reach the same entry by type, and references into a std::map stay valid when
    // other types are added. Two shows of one type must not overlap, as they would share this
    // entry.
    Showing& showing = showings[type];
    // Reset before the ad is shown: a `closed` left from the previous show would end the wait
    // below immediately.
    showing = {.placement = placement};
    Sdk().Show(UnitOf(type, *id), placement, PostbackData_JSON);
    co_await WaitUntil([&showing] { return showing.closed || showing.failed; });
    if (showing.failed)
        LogError(showFailures.at(type));
    co_return showing;
}

// The second call takes the inverse: consent true means do-not-sell false. Outside both regions
// the service is told nothing.
void ApplovinManager::UpdateConsent(bool consent)
{
    if (GeoLocationController::IsEuropean())
        Sdk().SetUserConsent(consent);
    if (GeoLocationController::IsCalifornian())
        Sdk().SetDoNotSell(!consent);
}

void ApplovinManager::OnLoaded(const AdInfo& ad)
{
    const AdType type = TypeOf(ad);
    Log(Format("{0} ad ({1}) loaded", type, ad.unit.id));
    Report(callbacks.AdReceived, type);
    if (type != AdType::Banner) {
        retryAttempts[type] = 0;
        return;
    }

    bannersLoaded.insert(ad.unit.id);
    // Copied because ShowBanner takes the placement by reference and may assign the remembered one
    // meanwhile.
    const std::optional<QString> waiting = bannerRequestCachedPlacement;
    // If b of the units a, b loads first, it is shown; when a loads later, the call repeats, finds
    // a first and switches to it.
    if (waiting && std::ranges::count(config.GetAdUnitIds(type, *waiting), ad.unit.id) > 0)
        ShowBanner(*waiting);
}

void ApplovinManager::OnLoadFailed(const AdInfo& ad, const QString& error)
{
    LogException(Failure("{0} ad ({1}) failed to load.", ad, error));
    // The mediation reloads banners by itself.
    if (TypeOf(ad) != AdType::Banner)
        RetryLoad(TypeOf(ad), ad.unit.id).Forget();
}

void ApplovinManager::OnDisplayed(const AdInfo& ad)
{
    Log(Format("{0} ad ({1}) displayed", TypeOf(ad), ad.unit.id));
    // The placement is the one Show stored before it asked the service to show the ad.
    Report(callbacks.AdShown, TypeOf(ad), showings[TypeOf(ad)].placement);
}

void ApplovinManager::OnDisplayFailed(const AdInfo& ad, const QString& error)
{
    // Ends the wait in Show, which then returns with `closed` false. The unit is loaded again
    // directly, without the back-off of RetryLoad.
    showings[TypeOf(ad)].failed = true;
    Sdk().Load(ad.unit);
    LogException(Failure("{0} ad ({1}) failed to show.", ad, error));
}

void ApplovinManager::OnHidden(const AdInfo& ad)
{
    // Ends the wait in Show; the next ad for the unit starts loading at once.
    showings[TypeOf(ad)].closed = true;
    Sdk().Load(ad.unit);
}

void ApplovinManager::OnClicked(const AdInfo& ad)
{
    if (TypeOf(ad) == AdType::Banner)
        Log("Banner ad clicked");
    Report(callbacks.AdClicked, TypeOf(ad));
}

void ApplovinManager::OnRevenuePaid(const AdInfo& ad)
{
    // Takes more arguments than Report passes, hence its own check for an unset callback.
    if (callbacks.AdRevenuePaid)
        callbacks.AdRevenuePaid(MediationType::APPLOVIN, ad.network, ad.revenue, "USD", ad.unit.id, ad.formatName);
}

} // namespace Vorlane::Ads::Mediation
