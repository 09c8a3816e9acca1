/*
 * Keeps the player's consent answer in a local file and brings it to the consent service in the
 * background. Setup loads the saved answer, and initialization starts the loop that posts it if it
 * is still unconfirmed. Giving and withdrawing consent both change `localConsent` first and then
 * go through `OnAnswered`, which saves, raises the event and starts the posting. The questions
 * about what is required combine that answer with the region that `GeoLocationController` reports.
 */
#include "Runtime/Consent/ConsentController.h"

#include "Platform/Data/DataError.h"
#include "Platform/Device/Device.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Bridges/Iubenda/IubendaManager.h"
#include "Runtime/Bridges/Iubenda/IubendaSettings.h"
#include "Runtime/Consent/GeoLocationController.h"
#include "Runtime/Files/JsonObjectLocalFile.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Online/OnlineStatusController.h"

namespace Vorlane {
namespace {

using Geo = GeoLocationController;

JsonObjectLocalFile<LocalConsent> LocalConsentFile()
{
    return {"LocalConsent", true};
}

bool IsOutOfDate(const LegalNoticeConsent& accepted)
{
    const auto* latest = IubendaManager::instance().FindLegalNotice(accepted.identifier);
    // All three conditions must hold. With a latest version of 4, an accepted version 3 whose
    // timestamp is 20 days old is out of date, while one of 10 days still passes. A version that
    // is not a whole number counts as 0.
    return latest && accepted.GetAge() > TimeSpan::FromDays(ConsentController::NOTICE_OUT_OF_DATE_TRESHOLD_DAY) &&
           accepted.version.toInt() < latest->version.toInt();
}

} // namespace

bool ConsentController::IsConsentRequired()
{
    // `HaveConsent` is true for a player without a location, so that case needs its own test:
    // there an explicit yes is demanded, and no answer counts as a no.
    return Geo::IsLocated() ? !HaveConsent() : !GlobalConsent();
}

bool ConsentController::HaveConsent()
{
    // No answer counts as consent here, and as refusal for a European below. Elsewhere the result
    // is true even after a withdrawal.
    if (Geo::IsCalifornian())
        return CCPAConsent();
    return !Geo::IsEuropean() || EUConsent();
}

bool ConsentController::IsCCPANoticeRequired()
{
    return Geo::IsCalifornian() && !IsUserRegistered();
}

QString ConsentController::ConsentPolicy()
{
    if (Geo::IsCalifornian())
        return "CCPA";
    return Geo::IsEuropean() ? "GDPR" : "NONE";
}

bool ConsentController::IsUserRegistered()
{
    return IubendaManager::instance().UserPreferences().has_value();
}

bool ConsentController::IsNetworkConnected()
{
    return Device::IsOnline();
}

void ConsentController::GiveConsent()
{
    instance().localConsent.ApplyConsent(IubendaManager::instance().LatestLegalNotices());
    instance().OnAnswered();
    // Comes last, when the answer has already been applied and a save attempted.
    AnalyticsController::OnConsentOptIn(true, ConsentPolicy());
}

void ConsentController::WithdrawConsent()
{
    instance().localConsent.ApplyWithdrawConsent();
    instance().OnAnswered();
}

void ConsentController::OnAnswered()
{
    // Set before saving, so that an answer whose posting is cut short by the end of the app is
    // still marked as unposted in the file.
    localConsent.shouldUpdateRemote = true;
    Save();
    ConsentChanged.Raise(GlobalConsent());
    // An answer given earlier than that is picked up by `InitializeInternal`, which starts the
    // same loop.
    if (IsInitialized())
        StartRemoteUpdate();
}

void ConsentController::RegisterUser()
{
    instance().RegisterUserAsync().Forget();
}

Task<> ConsentController::RegisterUserAsync()
{
    // The connection status has to be known before it is asked for. Without a connection the
    // registration is skipped, not queued.
    co_await OnlineStatusController::WaitForConnectionStatus();
    if (OnlineStatusController::Connected())
        co_await IubendaManager::instance().RegisterUser();
}

void ConsentController::RegisterLocalLegalNotices()
{
    // Unlike `GiveConsent`, this raises no event, reports no opt-in and leaves
    // `shouldUpdateRemote` as it was.
    instance().localConsent.ApplyConsent(IubendaManager::instance().LatestLegalNotices());
    instance().Save();
}

QString ConsentController::GetLegalNotice(LegalNoticeIdentifier identifier)
{
    switch (identifier) {
        using enum LegalNoticeIdentifier;
    case PRIVACY_POLICY:
    case COOKIE_POLICY: return IubendaSettings::instance().privacyAndCookiesLink;
    case TERMS_CONDITIONS: return IubendaSettings::instance().termsAndConditionsLink;
    }
    const auto* notice = IubendaManager::instance().FindLegalNotice(GetStringValue(identifier));
    const QString language = LocalizationController::selectedLanguageIsoCode();
    return notice && notice->content.contains(language) ? notice->content.at(language) : QString();
}

bool ConsentController::AreLegalNoticesVersionsValid()
{
    const auto& accepted = instance().localConsent.legalNotices;
    // Offline, the notices pass unchecked. Online, a missing or empty list fails, which is also
    // the state after a withdrawal.
    return !IsNetworkConnected() || (accepted && !accepted->empty() && std::ranges::none_of(*accepted, IsOutOfDate));
}

Task<> ConsentController::SetupInternal()
{
    LoadLocalConsent();
    return Completed();
}

Task<> ConsentController::InitializeInternal()
{
    StartRemoteUpdate();
    return Completed();
}

void ConsentController::LoadLocalConsent()
{
    try {
        if (LocalConsentFile().Exists()) {
            localConsent = LocalConsentFile().Load();
            return;
        }
    } catch (const std::exception& error) {
        LogException(DataError(
            Format("Exception occured when trying to load LocalConsent local file json : {0}", error.what())));
    }
    // Reached when there is no file or loading threw. As the assignment never happened then, this
    // writes the answer as it stands in memory.
    Save();
    Log(Format("LocalConsent exist: {0}", localConsent.general.has_value()));
}

void ConsentController::Save()
{
    try {
        LocalConsentFile().Save(localConsent);
    } catch (const std::exception&) {
        // The file has logged it. A full disk must not keep the player on the consent screen.
        LogWarning("LocalConsent is kept for this run only");
    }
}

void ConsentController::StartRemoteUpdate()
{
    // One loop at a time is enough: a running one notices a changed answer by itself.
    if (!remoteUpdate.IsRunning())
        remoteUpdate = UpdateRemoteAsync();
}

Task<> ConsentController::UpdateRemoteAsync()
{
    IubendaManager& service = IubendaManager::instance();
    while (localConsent.shouldUpdateRemote && localConsent.general) {
        co_await service.WaitUntilUsable();
        // Copied after the wait, so the newest answer is posted, and kept to compare with once the
        // service has replied.
        const bool posted = *localConsent.general;
        const bool confirmed = co_await (posted ? service.GiveConsent() : service.WithdrawConsent());
        // The player may answer again during the request. If true was posted and consent is
        // withdrawn meanwhile, the reply is ignored and the next round posts false.
        if (posted != localConsent.general)
            continue;
        // Leaves the flag set, which is what makes a later start of the loop post the answer
        // again.
        if (!confirmed)
            break;
        localConsent.shouldUpdateRemote = false;
        Save();
    }
}

} // namespace Vorlane
