/*
 * Loads the cross-promotion configuration, narrows it to the apps that may be advertised, and
 * carries out the clicks on banners and cards. `SetupInternal` goes from the configuration to the
 * thumbnails and then to the canvas and the banner controller. The static methods read the loaded
 * members through `instance()`, and they find apps by name through `DefinitionOf`.
 */
#include "Runtime/CrossPromotion/CrossPromotionController.h"

#include "Platform/Engine/Templates.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/CrossPromotion/CrossPromotionBannerController.h"
#include "Runtime/CrossPromotion/CrossPromotionSettings.h"
#include "Runtime/CrossPromotion/UI/CrossPromotionCanvas.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/Misc/Utilities/VorlaneUtilities.h"
#include "Runtime/Rating/InviteController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UI/Components/ImageFromWeb.h"
#include "Runtime/UI/ModalManager.h"

namespace Vorlane::CrossPromotion {

const CrossPromotionSettings& CrossPromotionController::Settings()
{
    return CrossPromotionSettings::instance();
}

Task<> CrossPromotionController::SetupInternal()
{
    // Has to come first: the eligible apps and the banner list below are both worked out from the
    // members filled here.
    LoadConfigs();
    // The more-games sheet shows them all in the frame that makes it.
    QStringList thumbnails;
    for (const auto& app : GetEligibelApps())
        thumbnails.append(app.Thumbnail.CacheFileName());
    UI::ImageFromWeb::ReadAhead(thumbnails);
    auto* canvas = Instantiate<CrossPromotionCanvas>(Settings().CrossPromotionAdsCanvasTemplate);
    // The canvas is made once and its `bannerParent` is kept by the banner controller, so it has
    // to outlast the scene in which it was made.
    canvas->node()->KeepAcrossScenes();
    // The banner list is built once, at this point, so the eligibility of its apps is settled here
    // and not at each `Show`.
    CrossPromotionBannerController::Init({.bannerDuration = static_cast<double>(adsConfig.BannerDuration),
                                          .banners = CrossPromotionBanners(),
                                          .parent = canvas->bannerParent,
                                          .autoRefresh = Settings().BannerAutoRefresh,
                                          .bannerTemplate = Settings().BannerTemplate});
    return Completed();
}

Task<> CrossPromotionController::InitializeInternal()
{
    // Names this service as the handler whose `onOpenStoreLinkGenerated` is defined below.
    AppsFlyerManager::SetCrossPromotionCallbackListener(this);
    return Completed();
}

void CrossPromotionController::LoadConfigs()
{
    using Config = RemoteConfigController;
    using enum RCVorlaneInternal;

    for (const auto& app :
         Config::GetRCValueForObject<std::vector<AppDefinition>>(RCVL_CROSS_PROMOTION_APP_DEFINITION)) {
        // `emplace` keeps the entry that is already there and reports false, so a repeated name
        // ends the loading with an error instead of being dropped silently. The ads and more-games
        // values are then not read.
        if (!appDefinitions.emplace(app.AppName, app).second)
            throw DataError(Format("{0} defines \"{1}\" twice", RCVL_CROSS_PROMOTION_APP_DEFINITION, app.AppName));
    }
    adsConfig = Config::GetRCValueForObject<CrossPromotionAdsConfig>(RCVL_CROSS_PROMOTION_ADS);
    moreGameConfig = Config::GetRCValueForObject<CrossPromotionMoreGameConfig>(RCVL_CROSS_PROMOTION_MORE_GAMES);
}

AppDefinition CrossPromotionController::DefinitionOf(const QString& appName)
{
    const auto& definitions = instance().appDefinitions;
    const auto definition = definitions.find(appName);
    // Returned by value, so that an unknown name can give a default definition with empty strings.
    // The callers recognise it by the empty package name.
    return definition != definitions.end() ? definition->second : AppDefinition();
}

QString CrossPromotionController::GetAppBundleName(const QString& appName)
{
    return DefinitionOf(appName).AppBundleName;
}

QString CrossPromotionController::GetAppID(const QString& appName)
{
    // `AppID()` refers into the temporary definition; the return by value copies the text before
    // that temporary ends.
    return DefinitionOf(appName).AppID();
}

bool CrossPromotionController::IsAppEligible(const QString& appName)
{
    const QString bundleName = GetAppBundleName(appName);
    // The empty name stands for both an app without a definition and one that is defined without a
    // package name.
    return !bundleName.isEmpty() && bundleName != GameSettings::instance().bundleId;
}

std::vector<CrossPromotionMoreGameAppConfig> CrossPromotionController::GetEligibelApps()
{
    std::vector<CrossPromotionMoreGameAppConfig> apps;
    // The projection passes just the `AppName` of each entry to `IsAppEligible`, while the whole
    // entry is copied.
    std::ranges::copy_if(instance().moreGameConfig.MoreGameApps, std::back_inserter(apps), IsAppEligible,
                         &CrossPromotionMoreGameAppConfig::AppName);
    return apps;
}

std::vector<HouseBanner> CrossPromotionController::CrossPromotionBanners()
{
    const CrossPromotionAdsConfig& config = instance().adsConfig;
    std::vector<HouseBanner> banners;
    // Only the app banners are filtered, as the features belong to this game. Three app banners,
    // one of them for this game itself, and two feature banners give 2 + 2 = 4 items, provided
    // that the other two apps are defined.
    std::ranges::copy_if(config.CrossPromotionAppBanners, std::back_inserter(banners), IsAppEligible,
                         &CrossPromotionAppBannerConfig::AppName);
    std::ranges::copy(config.CrossPromotionFeatureBanners, std::back_inserter(banners));
    return banners;
}

void CrossPromotionController::CrossPromoteApp(const QString& appName)
{
    const QString appId = GetAppID(appName);
    // Returning before the analytics call means that a click on an undefined app is not counted
    // either.
    if (appId.isEmpty())
        return;
    instance().Log("Cross Promo App Clicked " + appName);
    AnalyticsController::OnAppCrossPromoClicked(appName);
    AppsFlyerManager::CrossPromoteApp(appId);
}

void CrossPromotionController::CrossPromoteFeature(CrossPromotionFeature feature)
{
    switch (feature) {
    case CrossPromotionFeature::CUSTOMIZE: UI::ModalManager::RequestCustomizationPrompt(); break;
    case CrossPromotionFeature::SHARE: InviteController::Invite("crosspromo_ad"); break;
    }
}

bool CrossPromotionController::ValidateBannerReplacement()
{
    const CrossPromotionController& self = instance();
    // Before the service is usable the configuration may still hold its defaults, so nothing is
    // drawn or logged.
    if (!self.IsUsable())
        return false;
    // The names bind by position, so they depend on the order in which
    // `CrossPromotionAdReplacementCondition` declares its two fields.
    const auto& [condition, percent] = self.adsConfig.BannerReplacementCondition;
    const bool holds = condition.IsValid();
    // Drawn even if the condition fails, so that the log shows both results. At 25 percent, a
    // condition that holds still needs a successful draw, and a failed condition gives false
    // whatever was drawn.
    const bool drawn = VorlaneUtilities::CheckProbability(percent);
    self.Log(Format(
        "Banner replacement with CrossPromotion - Condition {0}. Probability checked at {1} with {2}% probability",
        holds, drawn, percent));
    return holds && drawn;
}

bool CrossPromotionController::ValidateBannerFallback()
{
    // Needs no check for usability: the field is false by default until the configuration is
    // loaded.
    return instance().adsConfig.BannerFallback;
}

void CrossPromotionController::onOpenStoreLinkGenerated(const QString& link)
{
    LogWarning("Open Store Link generated: " + link);
}

} // namespace Vorlane::CrossPromotion
