#pragma once

#include "Platform/Services/Reporting/Attribution.h"
#include "Runtime/BaseService.h"

#include <optional>

namespace Vorlane {

/// Is told where the installation, or a launch through a link, came from: as JSON text, or else why that failed.
class IAppsFlyerConversionData {
public:
    virtual ~IAppsFlyerConversionData() = default;

    virtual void onConversionDataSuccess(const QString& conversionData) = 0;
    virtual void onConversionDataFail(const QString& error) = 0;
    virtual void onAppOpenAttribution(const QString& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const QString& error) = 0;
};

class IAppsFlyerCrossPromotionHandler {
public:
    virtual ~IAppsFlyerCrossPromotionHandler() = default;

    virtual void onOpenStoreLinkGenerated(const QString& link) = 0;
};

/// The app's way to the attribution service. It starts whatever the player's consent is.
class AppsFlyerManager : public BaseService<AppsFlyerManager> {
public:
    static QString AppsFlyerId();
    static void SendEvent(const QString& name, const std::map<QString, QString>& values);
    static void LogAdRevenue(const AdRevenue& revenue);

    /// Empty after a failure. It has no time-out.
    static Task<QString> GenerateAFUserInviteLink();
    /// Records the click and opens the store page of that app.
    static void CrossPromoteApp(const QString& appId);

    /// A listener lasts for the run, or is taken back with null. What arrives while there is none is dropped.
    static void SetConversionDataCallbackListener(IAppsFlyerConversionData* listener);
    static void SetCrossPromotionCallbackListener(IAppsFlyerCrossPromotionHandler* listener);

    static void SetGdprConsent(bool consent);

protected:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;

private:
    void ForwardCallbacks();
    void TrackAppUninstall();
    static void AppsFlyer_OnRequestResponse(int statusCode);
    static void AppsFlyer_OnInAppResponse(int statusCode);
    static void OnTokenReceived(const QString& token);
    void onInviteLinkGenerated(const QString& link);
    void onInviteLinkGeneratedFailure(const QString& error);

    IAppsFlyerConversionData* conversionDataListener = nullptr;
    IAppsFlyerCrossPromotionHandler* crossPromotionListener = nullptr;
    bool AppsFlyerConsent = false;
    /// None while an invite link is asked for: then whether it came.
    std::optional<bool> userInviteGenerationResult;
    QString userInviteLink;
};

} // namespace Vorlane
