/*
 * Connects the app to the attribution SDK, in both directions. Outgoing calls such as events, ad
 * revenue and store links go straight to the service behind `Sdk()`. Incoming answers arrive as
 * events that `ForwardCallbacks()` passes to whichever listener is registered or to the invite
 * handlers. Setup hands over the keys, subscribes those events and sets the user id;
 * initialisation then starts the SDK. An invite link takes both directions: the request goes out,
 * a handler stores the outcome in the shared instance, and the waiting coroutine picks it up
 * there.
 */
#include "Runtime/Bridges/AppsFlyer/AppsFlyerManager.h"

#include "Platform/Engine/Waits.h"
#include "Platform/Services/Cloud/PushMessaging.h"
#include "Platform/Services/Services.h"
#include "Runtime/Bridges/AppsFlyer/AppsFlyerSettings.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserUniqueID.h"

namespace Vorlane {
namespace {

Attribution& Sdk()
{
    return Services::Get<Attribution>();
}

QString UserId()
{
    return UserData::uniqueId().KTRID;
}

} // namespace

QString AppsFlyerManager::AppsFlyerId()
{
    return Sdk().InstallId();
}

void AppsFlyerManager::SendEvent(const QString& name, const std::map<QString, QString>& values)
{
    Sdk().SendEvent(name, values);
}

void AppsFlyerManager::LogAdRevenue(const AdRevenue& revenue)
{
    Sdk().LogAdRevenue(revenue);
}

Task<QString> AppsFlyerManager::GenerateAFUserInviteLink()
{
    AppsFlyerManager& self = instance();
    // Both fields are cleared before the request goes out. An old result would end the wait at
    // once, and an old link would be returned if this request failed.
    self.userInviteGenerationResult.reset();
    self.userInviteLink = "";
    Sdk().GenerateUserInviteLink({{"channel", "unspecified"}, {"campaign", "in_app_invite"}, {"KTRID", UserId()}});
    // Tests that a result exists, not that it is true: a failure stores false, and that must end
    // the wait as well.
    co_await WaitUntil([&self] { return self.userInviteGenerationResult.has_value(); });
    co_return self.userInviteLink;
}

void AppsFlyerManager::CrossPromoteApp(const QString& appId)
{
    // Without an app id there is no store page to open, so no click is recorded either.
    if (appId.isEmpty())
        return;
    Sdk().AttributeAndOpenStore(
        appId, "cross_promo_screen_appstore_banner",
        {{"pid", "af_cross_promotion"}, {"af_siteid", GameSettings::instance().bundleId}, {"ktr_user_id", UserId()}});
}

void AppsFlyerManager::SetConversionDataCallbackListener(IAppsFlyerConversionData* listener)
{
    instance().conversionDataListener = listener;
}

void AppsFlyerManager::SetCrossPromotionCallbackListener(IAppsFlyerCrossPromotionHandler* listener)
{
    instance().crossPromotionListener = listener;
}

void AppsFlyerManager::SetGdprConsent(bool consent)
{
    // `std::exchange` stores the new answer and yields the old one, so the SDK is told only of a
    // change: going from true to false calls `SetStopped(true)`, while a repeated true calls
    // nothing.
    if (std::exchange(instance().AppsFlyerConsent, consent) != consent)
        Sdk().SetStopped(!consent);
}

Task<> AppsFlyerManager::SetupInternal()
{
    const AppsFlyerSettings& settings = AppsFlyerSettings::instance();
    Sdk().SetDebug(DebugController::IsDebugActive());
    Sdk().Initialize(settings.DevKey, settings.IOSAppId);
    ForwardCallbacks();
    Sdk().SetCustomerUserId(UserId());
    co_return;
}

Task<> AppsFlyerManager::InitializeInternal()
{
    // Subscribed ahead of `Start()`, so that an answer coming as soon as the SDK runs already has
    // its handler.
    Sdk().RequestAnswered.Subscribe(this, &AppsFlyerManager::AppsFlyer_OnRequestResponse);
    Sdk().InAppEventAnswered.Subscribe(this, &AppsFlyerManager::AppsFlyer_OnInAppResponse);
    Log("Start AppsFlyer SDK ...");
    Sdk().Start();
    Log("AppsFlyer SDK Started");
    Sdk().StartAdRevenue();
    // The test trims, so a template id made only of spaces counts as blank and leaves the SDK
    // without a template.
    if (const QString& templateId = AppsFlyerSettings::instance().OneLinkTemplateID; !templateId.trimmed().isEmpty())
        Sdk().SetInviteTemplateId(templateId);
    TrackAppUninstall();
    Sdk().HandlePushNotifications();
    co_return;
}

void AppsFlyerManager::ForwardCallbacks()
{
    const auto forward = [this](Event<QString>& event, auto* const& listener, auto operation) {
        // Captures the listener member by reference, not the pointer it holds now. A listener set
        // after setup is therefore found, and one taken back with null is no longer called; a copy
        // would stay at the value it had on subscribing.
        event.Subscribe(this, [&listener, operation](const QString& text) {
            if (listener)
                (listener->*operation)(text);
        });
    };
    using Conversion = IAppsFlyerConversionData;
    Attribution& sdk = Sdk();
    forward(sdk.ConversionDataReceived, conversionDataListener, &Conversion::onConversionDataSuccess);
    forward(sdk.ConversionDataFailed, conversionDataListener, &Conversion::onConversionDataFail);
    forward(sdk.AppOpenAttributed, conversionDataListener, &Conversion::onAppOpenAttribution);
    forward(sdk.AppOpenAttributionFailed, conversionDataListener, &Conversion::onAppOpenAttributionFailure);
    forward(sdk.StoreLinkGenerated, crossPromotionListener, &IAppsFlyerCrossPromotionHandler::onOpenStoreLinkGenerated);
    sdk.InviteLinkGenerated.Subscribe(this, &AppsFlyerManager::onInviteLinkGenerated);
    sdk.InviteLinkFailed.Subscribe(this, &AppsFlyerManager::onInviteLinkGeneratedFailure);
}

void AppsFlyerManager::TrackAppUninstall()
{
    // Tokens reach the SDK through `OnTokenReceived`, whenever the messaging service delivers one.
    Services::Get<PushMessaging>().ListenForTokens(this, &AppsFlyerManager::OnTokenReceived);
}

void AppsFlyerManager::AppsFlyer_OnRequestResponse(int statusCode)
{
    Sdk().DebugLog("AppsFlyerOnRequestResponse", Format(" status code {0}", statusCode));
}

void AppsFlyerManager::AppsFlyer_OnInAppResponse(int statusCode)
{
    Sdk().DebugLog("AppsFlyerOnInAppResponse", Format(" status code {0}", statusCode));
}

void AppsFlyerManager::OnTokenReceived(const QString& token)
{
    Sdk().SetUninstallToken(token);
}

void AppsFlyerManager::onInviteLinkGenerated(const QString& link)
{
    // The link is stored before the result, because the result is what releases the wait in
    // `GenerateAFUserInviteLink()`.
    userInviteLink = link;
    userInviteGenerationResult = true;
    LogWarning("InviteGenerated: " + link);
}

void AppsFlyerManager::onInviteLinkGeneratedFailure(const QString& error)
{
    userInviteGenerationResult = false;
    LogError("AF invite failed to generate: " + error);
}

} // namespace Vorlane
