/*
 * Gives the app its cloud backend: two projects with documents and files, remote configuration,
 * analytics and crash reports. Setup names the user to the reporting services and activates remote
 * values fetched earlier. Initialisation checks the dependencies, then signs in to both projects
 * and fetches new values. What ties the runs together is the cache status, kept in the device's
 * preferences: a fetch marks it `PENDING`, a later activation raises it to `UP_TO_DATE`, and an
 * app update lowers it to `OBSOLETE`. `GetRCValue()` answers only in the middle one of these
 * steps, `UP_TO_DATE`.
 */
#include "Runtime/Bridges/Firebase/FirebaseManager.h"

#include "Platform/Device/Preferences.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Cloud/Cloud.h"
#include "Platform/Services/Cloud/CloudError.h"
#include "Platform/Services/Cloud/RemoteConfiguration.h"
#include "Platform/Services/Reporting/CrashReporter.h"
#include "Platform/Services/Services.h"
#include "Runtime/Bridges/Firebase/FirebaseSettings.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserUniqueID.h"

namespace Vorlane {
namespace {

constexpr auto cacheStatusKey = "FIREBASE_CACHE_STATUS";

CloudProject& GameProject()
{
    return Services::Get<Cloud>().DefaultProject();
}

RemoteConfiguration& Configuration()
{
    return Services::Get<Cloud>().Configuration();
}

// Takes the clock's count as seconds since the Unix epoch, fractions included: a count of 90 s
// becomes 00:01:30 UTC on 1 January 1970, which is then shifted to the device's time zone.
DateTime LocalTime(Clock::TimePoint time)
{
    return DateTime::UnixEpoch()
        .AddSeconds(std::chrono::duration<double>(time.time_since_epoch()).count())
        .ToLocalTime();
}

QString Describe(const RemoteConfiguration::FetchInfo& fetch)
{
    if (fetch.status == RemoteConfiguration::FetchStatus::Success)
        return Format("Remote data loaded and ready (last fetch time {0}).", LocalTime(fetch.fetchTime));
    if (fetch.status == RemoteConfiguration::FetchStatus::Pending)
        return "Latest Fetch call still pending.";
    // Throttling is the one failure told apart, since it has an end time to report; other reasons
    // fall through to the general text.
    if (fetch.failureReason == RemoteConfiguration::FailureReason::Throttled)
        return Format("Fetch throttled until {0}", LocalTime(fetch.throttledEndTime));
    return "Fetch failed for unknown reason";
}

bool LastFetchSucceeded()
{
    return Configuration().LastFetch().status == RemoteConfiguration::FetchStatus::Success;
}

} // namespace

DocumentDatabase& FirebaseManager::ProjectFirestore()
{
    return GameProject().Documents();
}

FileStore& FirebaseManager::ProjectStorage()
{
    return GameProject().Files();
}

DocumentDatabase& FirebaseManager::VorlaneFirestore()
{
    return VorlaneProject().Documents();
}

FileStore& FirebaseManager::VorlaneStorage()
{
    return VorlaneProject().Files();
}

std::optional<QString> FirebaseManager::GetRCValue(const QString& rcKey)
{
    // The status is checked before the lookup, so a value that is present but outdated is
    // withheld, just like an unknown key. Callers need their own fallback for none.
    if (CacheStatus() != FirebaseCacheStatus::UP_TO_DATE)
        return std::nullopt;
    const RemoteConfiguration::Values& values = Configuration().Current();
    const auto value = values.find(rcKey);
    return value == values.end() ? std::nullopt : std::optional(value->second);
}

FirebaseCacheStatus FirebaseManager::CacheStatus()
{
    std::optional<FirebaseCacheStatus>& status = instance().cacheStatus;
    // Read from the preferences on first use and then kept in memory. A device with nothing stored
    // counts as `UP_TO_DATE`. The number stored is the enumerator's position, 0 for `OBSOLETE` up
    // to 2 for `UP_TO_DATE`, so reordering the enum would change the meaning of what devices
    // already hold.
    if (!status)
        status =
            FirebaseCacheStatus{Preferences::GetInt(cacheStatusKey, static_cast<int>(FirebaseCacheStatus::UP_TO_DATE))};
    return *status;
}

void FirebaseManager::SetCacheStatus(FirebaseCacheStatus status)
{
    // Memory and preferences change together: `CacheStatus()` does not read the preferences again
    // in this run, and the next run knows only what they hold.
    instance().cacheStatus = status;
    Preferences::SetInt(cacheStatusKey, static_cast<int>(status));
}

void FirebaseManager::SendEvent(const QString& name, const std::vector<AnalyticsParameter>& parameters)
{
    Services::Get<CloudAnalytics>().LogEvent(name, parameters);
}

void FirebaseManager::SetUserProperty(const QString& name, const QString& value)
{
    Services::Get<CloudAnalytics>().SetUserProperty(name, value);
}

void FirebaseManager::LogCrashlytics(const QString& message)
{
    Services::Get<CrashReporter>().AddLogLine(message);
}

void FirebaseManager::LogCrashlyticsException(const QString& description)
{
    Services::Get<CrashReporter>().RecordException(description);
}

void FirebaseManager::SetCrashlyticsCustomKey(const QString& key, const QString& value)
{
    Services::Get<CrashReporter>().SetCustomKey(key, value);
}

Task<QString> FirebaseManager::GetFirebaseInstanceID()
{
    return Services::Get<Cloud>().InstallationToken();
}

void FirebaseManager::SetConsent(bool consent)
{
    Services::Get<CrashReporter>().SetCollectionEnabled(consent);
    Services::Get<CloudAnalytics>().SetCollectionEnabled(consent);
}

Task<> FirebaseManager::SetupInternal()
{
    const QString userId = UserData::uniqueId().KTRID;
    Services::Get<CrashReporter>().SetUserId(userId);
    Services::Get<CloudAnalytics>().SetUserId(userId);

    const auto& preferences = UserData::preferences();
    // Must come before `SetupRemoteConfig()`, whose activation promotes only `PENDING`. Say
    // version 1.4 fetched values and 1.5 starts: the status turns `OBSOLETE`, activation leaves it
    // so, and the fetch of this run sets `PENDING` for a later activation. With no last version
    // known, or the same one, the status stays as it is.
    if (preferences.LastAppVersionSemantic && preferences.LastAppVersionSemantic < preferences.AppVersionSemantic)
        SetCacheStatus(FirebaseCacheStatus::OBSOLETE);
    co_await SetupRemoteConfig();
}

Task<> FirebaseManager::InitializeInternal()
{
    co_await CheckAndFixDependencies();
    const Task<> signIn = InitializeFirestore();
    // Sign-in and fetch are awaited together, as neither uses the other's result. A failed sign-in
    // ends as `signedIn` false, not as an exception.
    co_await WhenAll(signIn, InitializeRemoteConfig());
}

CloudProject& FirebaseManager::VorlaneProject()
{
    if (!instance().vorlaneFirebaseApp)
        throw std::logic_error("The framework's backend project is not open");
    return *instance().vorlaneFirebaseApp;
}

Task<> FirebaseManager::CheckAndFixDependencies()
{
    // Starts from a failure value, so that a check that throws is reported below like one that
    // answers badly. Either way the problem is only logged, and initialisation goes on.
    auto status = Cloud::DependencyStatus::UnavailableOther;
    QString checkError;
    try {
        status = co_await Services::Get<Cloud>().CheckAndFixDependencies();
    } catch (const std::exception& error) {
        checkError = error.what();
    }
    if (status != Cloud::DependencyStatus::Available) {
        const QString message = Format("Could not resolve all Firebase dependencies : {0} {1}", checkError, status);
        LogException(std::runtime_error(message.toStdString()));
    }
}

Task<> FirebaseManager::InitializeFirestore()
{
    signedIn = co_await LogInFirebase();
}

Task<> FirebaseManager::InitializeRemoteConfig()
{
    return FetchRCValues();
}

void FirebaseManager::CreateVorlaneFirebaseApp()
{
    vorlaneFirebaseApp = &Services::Get<Cloud>().OpenProject(FirebaseSettings::instance().androidConfig.text);
}

Task<bool> FirebaseManager::LogInFirebase()
{
    try {
        Log("Attempting Anonymous Login");
        SetUserProperty(CloudAnalytics::signUpMethodProperty, "Anonymous");
        GameProject().IdTokenChanged.Subscribe(this, [this] { Log("The id token has changed"); });
        // Opened before the sign-ins, which need it. If a sign-in then fails, the project stays
        // open: `VorlaneProject()` no longer throws, although `FirestoreUsable()` is false.
        CreateVorlaneFirebaseApp();
        co_await vorlaneFirebaseApp->SignInAnonymously();
        co_await GameProject().SignInAnonymously();
        Log("Login: succesfull");
        SendEvent(CloudAnalytics::loginEvent);
        co_return true;
    } catch (const std::exception& error) {
        LogException(std::runtime_error(Format("Firebase Login Exception : {0}", error.what()).toStdString()));
        co_return false;
    }
}

Task<> FirebaseManager::SetupRemoteConfig()
{
    co_await SetDefaultRCValues();
    // With no successful fetch on record there is nothing to activate, and the defaults set above
    // are all that setup provides.
    if (!LastFetchSucceeded())
        co_return;
    co_await ActivateLastFetchedRemoteConfigValues();
    for (const char* prefix : {"RCVL", "RCG"}) {
        for (const auto& [key, value] : Configuration().Current()) {
            if (key.startsWith(prefix))
                Log("Remote config value " + key + " : " + value);
        }
    }
}

Task<> FirebaseManager::SetDefaultRCValues()
{
    // Filled in three passes where a later one overwrites an earlier: the framework's keys, the
    // game's keys, then the project's shipped parameters. A key found in both an enum and the
    // shipped set ends with the shipped value.
    RemoteConfiguration::Values defaults;
    for (const RCVorlaneInternal key : EnumValues<RCVorlaneInternal>())
        defaults[ToString(key)] = GetStringValue(key);
    for (const RCGameKeys key : EnumValues<RCGameKeys>())
        defaults[ToString(key)] = "";
    const RemoteConfigDictionary& shipped = ProjectSettings::Instance().remoteConfigDefault;
    for (const auto& [key, value] : shipped.parameters)
        defaults[key] = shipped.TryGetRcValue(key).value_or("");
    return Configuration().SetDefaults(std::move(defaults));
}

Task<> FirebaseManager::ActivateLastFetchedRemoteConfigValues()
{
    const bool activated = co_await Configuration().Activate();
    Log(Format("Remote config values activated[{0}]", activated));
    // `OBSOLETE` is deliberately not promoted here, since those values were fetched by an older
    // version of the app.
    if (activated && CacheStatus() == FirebaseCacheStatus::PENDING)
        SetCacheStatus(FirebaseCacheStatus::UP_TO_DATE);
}

Task<> FirebaseManager::FetchRCValues()
{
    try {
        // Kept in a member so that `FetchTask()` can hand the same fetch to others who want to
        // wait for it.
        fetchTask = Configuration().Fetch();
        co_await fetchTask;
    } catch (const CloudError& error) {
        LogException(error);
        // A failed fetch leaves the cache status alone, so values that were readable remain so.
        // Only `CloudError` is handled here; other exceptions pass to whoever awaits the
        // initialisation.
        co_return;
    }
    Log("Fetch completed successfully!");
    Log(Describe(Configuration().LastFetch()));
    if (LastFetchSucceeded())
        SetCacheStatus(FirebaseCacheStatus::PENDING);
}

} // namespace Vorlane
