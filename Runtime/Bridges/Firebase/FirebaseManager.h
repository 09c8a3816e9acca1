#pragma once

#include "Platform/Services/Reporting/CloudAnalytics.h"
#include "Runtime/BaseService.h"

#include <optional>

namespace Platform {
class CloudProject;
class DocumentDatabase;
class FileStore;
} // namespace Platform

namespace Vorlane {

/// Whether the backend's remote configuration may be read. Values fetched in one run count from the next one, and
/// never in a newer version of the app than the one that fetched them.
enum class FirebaseCacheStatus { OBSOLETE, PENDING, UP_TO_DATE };

/// The app's way to the cloud backend: documents, files, remote configuration, analytics and crash reports.
///
/// Remote configuration answers once the service is usable; documents should be asked for once it is initialized.
class FirebaseManager : public BaseService<FirebaseManager> {
public:
    static DocumentDatabase& ProjectFirestore();
    static FileStore& ProjectStorage();
    /// Of the framework's project. These throw until the initialisation has opened it.
    static DocumentDatabase& VorlaneFirestore();
    static FileStore& VorlaneStorage();
    /// Whether this run has signed in to both projects.
    static bool FirestoreUsable() { return instance().signedIn; }
    /// The backend's fetch of remote configuration in this run; no task before it starts.
    static Task<> FetchTask() { return instance().fetchTask; }

    /// None for an unknown key, and for every key unless the cache is `UP_TO_DATE`.
    static std::optional<QString> GetRCValue(const QString& rcKey);
    static FirebaseCacheStatus CacheStatus();
    static void SetCacheStatus(FirebaseCacheStatus status);

    static void SendEvent(const QString& name, const std::vector<AnalyticsParameter>& parameters = {});
    static void SetUserProperty(const QString& name, const QString& value);

    static void LogCrashlytics(const QString& message);
    static void LogCrashlyticsException(const QString& description);
    static void SetCrashlyticsCustomKey(const QString& key, const QString& value);

    /// A secret: never log it.
    static Task<QString> GetFirebaseInstanceID();
    /// Switches analytics and crash reports on or off.
    static void SetConsent(bool consent);

protected:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;

private:
    static CloudProject& VorlaneProject();

    Task<> CheckAndFixDependencies();
    Task<> InitializeFirestore();
    Task<> InitializeRemoteConfig();
    Task<bool> LogInFirebase();
    void CreateVorlaneFirebaseApp();

    Task<> SetupRemoteConfig();
    Task<> SetDefaultRCValues();
    Task<> ActivateLastFetchedRemoteConfigValues();
    Task<> FetchRCValues();

    CloudProject* vorlaneFirebaseApp = nullptr;
    Task<> fetchTask;
    bool signedIn = false;
    std::optional<FirebaseCacheStatus> cacheStatus;
};

} // namespace Vorlane
