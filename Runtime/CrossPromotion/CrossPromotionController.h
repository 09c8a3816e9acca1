#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/Bridges/AppsFlyer/AppsFlyerManager.h"
#include "Runtime/CrossPromotion/CrossPromotionConfig.h"

#include <map>

namespace Vorlane::CrossPromotion {

struct CrossPromotionSettings;

/// Advertises the maker's other apps and two features of this one, on house banners and in the more-games sheet.
/// Until it is usable it knows no app and asks for no house banner.
class CrossPromotionController : public BaseService<CrossPromotionController>, public IAppsFlyerCrossPromotionHandler {
public:
    /// An app is eligible when it is defined, has a package name and is not this app.
    static bool IsAppEligible(const QString& appName);
    /// The eligible apps of the more-games sheet, in the configured order.
    static std::vector<CrossPromotionMoreGameAppConfig> GetEligibelApps();
    /// The banners of the eligible apps, then those of the features.
    static std::vector<HouseBanner> CrossPromotionBanners();
    /// Empty for an app without a definition.
    static QString GetAppBundleName(const QString& appName);
    static QString GetAppID(const QString& appName);

    /// Reports the click and opens the app's store page.
    static void CrossPromoteApp(const QString& appName);
    static void CrossPromoteFeature(CrossPromotionFeature feature);

    /// Rolls whether a house banner takes the place of the mediation's this time.
    static bool ValidateBannerReplacement();
    static bool ValidateBannerFallback();

    static const CrossPromotionSettings& Settings();

    void onOpenStoreLinkGenerated(const QString& link) override;

protected:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;

private:
    static AppDefinition DefinitionOf(const QString& appName);
    void LoadConfigs();

    std::map<QString, AppDefinition> appDefinitions;
    CrossPromotionAdsConfig adsConfig;
    CrossPromotionMoreGameConfig moreGameConfig;
};

} // namespace Vorlane::CrossPromotion
