/*
 * Hands most requests straight to the controllers and records that own the data, and runs three
 * longer flows itself. `RequestEndAnimation` closes a round or game step by step,
 * `TriggerFirestoreUpdate` keeps a chain of cloud writes going, and `RunFirstMainSceneSequence`
 * greets the player. The last two start from the first visit to the main state and the main scene,
 * each guarded by its own flag. A saved option travels through `OnGameOptionModified` to the
 * listeners and then to the player's records.
 */
#include "Runtime/VorlaneAdapter.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Ads/AdMediation.h"
#include "Platform/Services/Reporting/Attribution.h"
#include "Platform/Services/Reporting/SocialNetwork.h"
#include "Platform/Services/Services.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/Animation/AnimationController.h"
#include "Runtime/CloudUserDocument.h"
#include "Runtime/Common.h"
#include "Runtime/Consent/ConsentController.h"
#include "Runtime/Currencies/UI/VCDisplayer.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Customization/CustomizationController.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Game/TriggeredActionController.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Misc/GameModeSettings.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/Utilities/Versioning.h"
#include "Runtime/Notifications/NotificationController.h"
#include "Runtime/Rating/RateController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/Rewards/RewardController.h"
#include "Runtime/Rewards/UI/VL_DailyRewardCalendar.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/VL_ConfirmationPopup.h"
#include "Runtime/UserDataHelpers/UserAchievements.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/UserDataHelpers/UserUniqueID.h"

#include <ranges>

namespace Vorlane {
namespace {

GameOption* FindOption(const GameOptionsSettings& options, const QString& name)
{
    GameOption* match = nullptr;
    for (const auto& option : options.items) {
        // `std::exchange` stores the new hit and returns the one before, so a second hit yields a
        // non-null pointer and throws. The list is searched to its end for this reason, and null
        // entries are skipped.
        if (option && option->name == name && std::exchange(match, option.get()))
            throw DataError(Format("There are two options named \"{0}\"", name));
    }
    return match;
}

/// Passes the change of an option on to the player's records.
void CheckInternalOptions(const QString& name)
{
    const auto option = ParseEnum<VL_Option>(name);
    if (option == VL_Option::notificationPreference) {
        UserData::preferences().ChangeNotificationPreference(
            VorlaneAdapter::TryGetOptionValue<QString>(name).value_or(""));
        return;
    }

    // Beyond the notification preference, only names that are also customization categories
    // concern the statistics; other options end here.
    const auto* category = Customization::CustomizationController::GetCategory(name);
    if (!category)
        return;
    if (option == VL_Option::sndbackground)
        UserData::userStats().OnMusicChanged(*category);
    else if (name == GameSettings::instance().backgroundBundleName)
        UserData::userStats().OnBackgroundThemeChanged(*category);
    else if (name == GameSettings::instance().customPiecesBundleName)
        UserData::userStats().OnCustomPiecesChanged(*category);
}

Animations::AnimType EndAnimationOf(bool isEndGame, bool won)
{
    using enum Animations::AnimType;
    if (isEndGame)
        return won ? WinGame : LoseGame;
    return won ? WinRound : LoseRound;
}

void TryToEnablePushNotifications()
{
    // A player who has not been asked yet counts as willing; only a stored refusal keeps
    // notifications off.
    if (UserData::preferences().notificationSettings.pushNotificationsConsent.value_or(true))
        VorlaneAdapter::ToggleNotificationsOptIn(true);
    else
        Debug::LogWarning("Notifications disabled by user");
}

/// The calendar that has just opened, if one did.
Ref<UI::VL_AbstractShowable> OpenCalendar()
{
    const auto calendars = UI::ModalManager::instance().popupParent->GetComponentsInChildren<VL_DailyRewardCalendar>();
    // Searched from the end, so of several open calendars the last in the list is the one
    // returned.
    for (const VL_DailyRewardCalendar* calendar : calendars | std::views::reverse) {
        if (calendar->popup && (calendar->popup->IsShowing() || calendar->popup->Shown()))
            return calendar->popup;
    }
    return nullptr;
}

Task<> TryShowDailyReward()
{
    if (!RewardController::DailyRewardCalendarEnabled() || !RewardController::TodayRewardAvailable())
        co_return;
    co_await RewardController::ShowDailyRewardCalendar();
    // Only the calendar holds the sequence up: a window that opens meanwhile, or that was open already, does not.
    co_await WaitUntil([calendar = OpenCalendar()] { return !calendar || calendar->IsHidden(); });
}

Task<> WelcomeReturningPlayer()
{
    const auto& statistics = UserData::userStats();
    // The daily reward and the rate prompt are for the first session of a day, but not for the
    // very first time the app is opened.
    if (!statistics.IsFirstDailySession || statistics.IsFirstOpenEver())
        co_return;

    co_await TryShowDailyReward();
    // Comes after the wait for the calendar, so the two do not compete for the screen.
    Rating::RateController::TryShowRateApp();
}

void TryShowCCPANotice()
{
    if (ConsentController::IsCCPANoticeRequired())
        UI::ModalManager::RequestCCPANotice();
}

} // namespace

UserDataHelpers::UserPreferences& VorlaneAdapter::userPreferences()
{
    return UserData::preferences();
}

UserDataHelpers::UserStatistics& VorlaneAdapter::userStatistics()
{
    return UserData::userStats();
}

QString VorlaneAdapter::userKTRID()
{
    return UserData::uniqueId().KTRID;
}

QString VorlaneAdapter::GetSGT()
{
    return UserData::userStats().GetSGT();
}

SemanticVersion VorlaneAdapter::AppVersion()
{
    return Versioning::AppVersion();
}

SemanticVersion VorlaneAdapter::SDKVersion()
{
    return Versioning::SDKVersion();
}

QString VorlaneAdapter::GenerateVersionReport()
{
    QStringList lines{"AppVersion: " + AppVersion().ToString(), "VLVersion: " + SDKVersion().ToString()};
    // The report numbers these by position: Dep1 is Qt, Dep2 ads, Dep3 the social network and Dep4
    // attribution. Reordering the list changes what each number means.
    const QStringList dependencies{qVersion(), Services::Get<AdMediation>().Version(),
                                   Services::Get<SocialNetwork>().Version(), Services::Get<Attribution>().Version()};
    for (int number = 1; const QString& version : dependencies)
        lines.append(Format("Dep{0}: {1}", number++, version));
    return lines.join('\n');
}

bool VorlaneAdapter::GemEnabled()
{
    // Gems are on unless the remote configuration says otherwise.
    return RemoteConfigController::GetRCValueForGeneric(RCVorlaneInternal::RCVL_GEMS_ENABLED, true);
}

ScreenQualityVariant VorlaneAdapter::screenResolutionVariant()
{
    return Common::GetScreenQualityVariant();
}

bool VorlaneAdapter::IsSingleModeGame()
{
    return GameModeSettings::instance().IsSingleModeGame();
}

GameOption* VorlaneAdapter::GetOption(const QString& name)
{
    const auto& settings = ProjectSettings::Instance();
    // The game's list wins over the app's, so a name may occur once in each. The app's list is
    // searched only when the game has no such option.
    GameOption* option = FindOption(settings.gameOptions, name);
    return option ? option : FindOption(settings.appOptions, name);
}

void VorlaneAdapter::OnGameOptionModified(const QString& optionName)
{
    Debug::Log("Option " + optionName + " modified");
    // Listeners hear of the change before the player's records do. The second step can throw, for
    // example on a duplicate option name, and so runs inside the guard.
    OnGameOptionModifiedEvent.Raise(optionName);
    Platform::Log::Guard([&] { CheckInternalOptions(optionName); });
}

void VorlaneAdapter::ToggleNotificationsOptIn(bool optIn)
{
    Debug::LogWarningFormat("[NOTIFICATION] Opt-In '{0}'", optIn);
    // Stored before the event is raised, so listeners that read the preferences find the new
    // choice.
    UserData::preferences().ToggleNotificationsOptIn(optIn);
    NotificationController::SetFirebaseMessagingEnabled(optIn);
    OnNotificationsOptInChanged.Raise(optIn);
}

void VorlaneAdapter::AchievementCompleted(const UserDataHelpers::Achievement& achievement)
{
    const int award = achievement.awardAmount;
    if (award > 0)
        Currencies::VirtualCurrenciesController::AddGems(award, Currencies::VCReceiveReason::Gift);

    // The key selects the texts: an award of 50 uses `VL_Achievement_Completed_Award_Title`, an
    // award of 0 `VL_Achievement_Completed_Title`. Both messages receive the name first and the
    // amount second.
    const QString key = award > 0 ? "VL_Achievement_Completed_Award" : "VL_Achievement_Completed";
    const QString message = LocalizationController::GetString(
        key + "_Messase", {achievement.localizedCompletedAchievementName(), QString::number(award)});
    UI::ModalManager::RequestConfirmationPrompt(LocalizationController::GetString(key + "_Title"), message,
                                                ConfirmationOption::Continue, "ACHIEVEMENT_COMPLETE")
        .SetImage(achievement.iconAB)
        .Show();
}

// The strings are taken by value because the coroutine suspends, and references to a caller's
// temporaries would dangle by then. Each awaited step finishes before the next begins.
Task<> VorlaneAdapter::RequestEndAnimation(bool isEndGame, std::optional<bool> isWon, QString customContent,
                                           QString customContentAdditional)
{
    using Animations::AnimationController;

    Ads::AdController::HideBottomBanner();
    if (AnimationController::UseEndAnimation()) {
        // An unknown result is shown as a win, but the reward below receives `isWon` unchanged and
        // can tell the difference.
        co_await AnimationController::PlayEndAnimation(EndAnimationOf(isEndGame, isWon.value_or(true)), customContent,
                                                       customContentAdditional);
    }
    // A finished round earns no reward here. `value()` throws without a current game, which would
    // end the sequence before the banner returns and the event is raised, so the game's info must
    // still be set at this point.
    if (isEndGame)
        co_await RewardController::GrantGameReward(GameflowController::CurrentGameInfo().value().GameModeName, isWon,
                                                   true);
    co_await Ads::AdController::RequestInterstitial(Ads::InterstitialPlacement::N_I5);

    // There may be no main display. The counters are started without waiting, so they do not delay
    // the banner or the event.
    if (auto* counters = Currencies::UI::VCDisplayer::MainVCDisplayer())
        counters->ShowDefaultVC(true).Forget();
    Ads::AdController::RequestBottomBanner(Ads::BannerPlacement::N_B1);
    OnEndAnimationComplete.Raise();
}

void VorlaneAdapter::Initialize()
{
    const auto& settings = GameSettings::instance();
    const bool tablet = Common::GetDeviceType() == MobileDeviceType::Tablet;
    Common::ModifyScreenOrientation(tablet ? settings.OrientationOnTablets : settings.OrientationOnPhones);
    // Read once here, so a later change of the device's culture does not reach this member by
    // itself.
    CurrentCulture = Common::GetCurrentCulture();
}

void VorlaneAdapter::OnMainStateFirstTime()
{
    // The flag is cleared in the same step as it is read, so later calls do not start the writes
    // again.
    if (std::exchange(firstTimeOnMainState, false))
        TriggerFirestoreUpdate();
}

void VorlaneAdapter::TriggerFirestoreUpdate()
{
    // Ends a chain that is waiting for its next write; otherwise the old and the new chain would
    // both go on writing.
    firestoreDelayedUpdateCts.Cancel();
    UpdateFirestoreThenWait().Forget();
}

Task<> VorlaneAdapter::UpdateFirestoreThenWait()
{
    co_await CloudUserDocument::Write();
    // The interval is read anew each time, so that a new remote value or debug mode applies from the next wait.
    const Task<> wait = WaitSeconds(CloudUserDocument::Interval());
    // Kept before the wait begins, so that `TriggerFirestoreUpdate` and `OnApplicationQuit` can
    // cancel it. The interval counts from the end of a write: with 60 seconds, the next one starts
    // 60 seconds after the last has finished.
    firestoreDelayedUpdateCts = wait;
    co_await wait; // Cancelled, it ends this chain here.
    // Starts the next round as a new coroutine instead of awaiting it, so this one can end and
    // rounds do not pile up inside each other.
    TriggerFirestoreUpdate();
}

void VorlaneAdapter::OnMainSceneFirstTime()
{
    // Only tested here; `RunFirstMainSceneSequence` clears the flag once the triggered actions
    // have run.
    if (firstTimeOnMainScene)
        RunFirstMainSceneSequence().Forget();
}

void VorlaneAdapter::OnApplicationQuit()
{
    firestoreDelayedUpdateCts.Cancel();
}

Task<> VorlaneAdapter::RunFirstMainSceneSequence()
{
    // Should an action fail, the next main scene tries again.
    TriggeredActionController::Trigger(TriggerLocation::INIT);
    firstTimeOnMainScene = false;

    // A failure while enabling notifications or welcoming the player is logged and goes no
    // further, so the privacy notice below is still reached.
    try {
        TryToEnablePushNotifications();
        co_await Settled(WelcomeReturningPlayer());
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    // Kept for last, after any daily reward calendar that held up the sequence has been closed.
    TryShowCCPANotice();
}

} // namespace Vorlane
