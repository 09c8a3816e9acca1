/*
 * Plays successive runs of the app against a local cloud and checks which remote config values a
 * run may read and what it reports. The helper reads the key in the middle of the start, before
 * the fetch of that run is done, when the values fetched by the run before still count. A cache
 * status in the preferences tells whether fetched values are waiting for the next run.
 */
#include "Platform/Device/Preferences.h"
#include "Platform/Services/Local/LocalFaults.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Reporting/LocalCloudAnalytics.h"
#include "Platform/Services/Reporting/LocalCrashReporter.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserUniqueID.h"
#include "Tests/Support/ServiceTest.h"

namespace Vorlane {
namespace {

using enum FirebaseCacheStatus;

class FirebaseManagerTest : public Testing::ServiceTest {
protected:
    /// One run of the app. Answers with what a service reads for the key "RCG_X" while it sets itself up.
    std::optional<QString> Run(const std::function<void()>& prepare = [] {})
    {
        Restart();
        // Comes after the restart and before the start, so that the fault or version it sets is in
        // force for this run.
        prepare();
        const Task<> start = FirebaseManager::instance().InitializeService({});
        // The start is deliberately not awaited yet: once it is done, a new fetch may have taken
        // the old values out of use.
        std::optional<QString> value = FirebaseManager::GetRCValue("RCG_X");
        Await(start);
        return value;
    }

    static FirebaseCacheStatus StoredStatus()
    {
        return FirebaseCacheStatus{Preferences::GetInt("FIREBASE_CACHE_STATUS", -1)};
    }
};

TEST_F(FirebaseManagerTest, FetchedValuesCountFromTheNextRunUntilItsOwnFetch)
{
    content.PublishConfig(R"({"RCG_X": {"a": 1}})");
    // The first run has nothing from earlier. Its own fetch succeeds but stays pending.
    EXPECT_EQ(Run(), std::nullopt);
    EXPECT_EQ(StoredStatus(), PENDING);
    EXPECT_TRUE(FirebaseManager::FetchTask().HasSucceeded());

    content.PublishConfig(R"({"RCG_X": "second"})");
    // Still the first value, although "second" is already published. JSON values are handed out as
    // text without spaces.
    EXPECT_EQ(Run(), R"({"a":1})");
    // The fetch has finished by now, so the old value no longer counts and the new one waits for
    // the next run.
    EXPECT_EQ(FirebaseManager::GetRCValue("RCG_X"), std::nullopt);
    EXPECT_EQ(Run(), "second");
}

TEST_F(FirebaseManagerTest, ANewerAppNeverReadsWhatAnOlderOneFetched)
{
    content.PublishConfig(R"({"RCG_X": "value"})");
    Run();
    // Makes the device look as if an older version had run last.
    const auto update = [] { UserData::preferences().LastAppVersionSemantic = SemanticVersion("0.0.1"); };
    EXPECT_EQ(Run(update), std::nullopt);
    // The run after the update fetched for itself, so its values count again.
    EXPECT_EQ(Run(), "value");
}

TEST_F(FirebaseManagerTest, AFetchThatFailsLeavesTheActiveValuesInForce)
{
    content.PublishConfig(R"({"RCG_X": "value"})");
    Run();
    const std::pair<std::function<void()>, QString> failures[] = {
        {[] { LocalFaults().insert(Fault::ConfigThrottle); }, "Fetch throttled until"},
        {[] { LocalFaults().insert(Fault::ConfigFetch); }, "Fetch failed for unknown reason"},
        {[this] { content.PublishConfig("[broken"); }, "RemoteConfig.json"},
    };
    for (const auto& [prepare, line] : failures) {
        ExpectLog(line);
        // Each of the three failing runs still reads what the very first run fetched.
        EXPECT_EQ(Run(prepare), "value");
        EXPECT_EQ(StoredStatus(), UP_TO_DATE);
        EXPECT_EQ(FirebaseManager::instance().Status(), ServiceStatus::Initialized);
    }
}

TEST_F(FirebaseManagerTest, StartsWithoutASignInOrItsDependencies)
{
    ExpectLog("Could not resolve all Firebase dependencies :  UnavailableOther");
    ExpectLog("Firebase Login Exception : ");
    Run([] { LocalFaults() = {Fault::CloudDependencies, Fault::SignIn}; });

    EXPECT_EQ(FirebaseManager::instance().Status(), ServiceStatus::Initialized);
    EXPECT_FALSE(FirebaseManager::FirestoreUsable());
    // The database can be asked for even when it is not usable.
    EXPECT_NO_THROW(FirebaseManager::VorlaneFirestore());
    // A start with a sign-in would have left a "login" event here.
    EXPECT_TRUE(LocalStore::Journal(LocalCloudAnalytics::eventJournal).empty());
}

TEST_F(FirebaseManagerTest, ReportsEventsAndFailuresUntilConsentIsWithdrawn)
{
    Run();
    // Log lines and keys are not reports of their own. They travel with the next exception.
    FirebaseManager::LogCrashlytics("last words");
    FirebaseManager::SetCrashlyticsCustomKey("online_status", "True");
    for (const bool consent : {true, false}) {
        FirebaseManager::SetConsent(consent);
        FirebaseManager::SendEvent("won", {{"mode", QString("solo")}, {"score", qint64{200}}, {"ratio", 0.5}});
        FirebaseManager::LogCrashlyticsException("boom");
    }

    const auto events = LocalStore::Journal(LocalCloudAnalytics::eventJournal);
    // One "login" from the start and one "won" from the round with consent. The round without it
    // adds neither an event nor a report.
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].name, "login");
    EXPECT_EQ(JsonText(events[1].details), R"({"mode":"solo","score":200,"ratio":0.5})");

    const auto reports = LocalStore::Journal(LocalCrashReporter::journal);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(JsonText(reports[0].details), R"({"user":")" + UserData::uniqueId().KTRID +
                                                R"(","keys":{"online_status":"True"},"log":["last words"]})");
}

} // namespace
} // namespace Vorlane
