/*
 * Checks that the player's records keep their values across restarts, can be read from files with
 * older names and follow their rules for dates, schedules and awards. UserData hands out the
 * shared records, which reach their files at the end of a frame or through Save, and Restart
 * begins a new session on the same stored data. Tests that edit files must therefore let a frame
 * pass first, and must fetch records again after a restart instead of using old references. The
 * clock is set to a fixed date, so expected times can be compared exactly.
 */
#include "Runtime/UserDataHelpers/UserData.h"

#include "Runtime/Customization/UserCustomization.h"
#include "Runtime/Misc/Utilities/Versioning.h"
#include "Runtime/UserDataHelpers/UserAchievements.h"
#include "Runtime/UserDataHelpers/UserLocalization.h"
#include "Runtime/UserDataHelpers/UserPreference.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/UserDataHelpers/UserTutorial.h"
#include "Runtime/UserDataHelpers/UserUniqueID.h"
#include "Runtime/UserDataHelpers/UserWallet.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Journey.h"

#include <QDir>

namespace Vorlane::UserDataHelpers {
namespace {

using testing::ElementsAre;
using Testing::LocalTime;

class UserDataTest : public Testing::EngineTest {
protected:
    // A fixed local noon gives each test the same starting day, and later restarts can move to
    // chosen days after it.
    UserDataTest() { Restart(LocalTime("2024-03-10T12:00:00")); }

    /// Saves the record and expects a second reader of its file to find every field as it is in memory.
    template <class T>
    static void ExpectToSurvive(T& record)
    {
        record.Save();
        ObjectLocalFile<T> file(record.objectFile.relativeFileName());
        // The comparison below dereferences the loaded instance, so a failed load has to stop
        // here.
        ASSERT_TRUE(file.Load());
        EXPECT_EQ(ToJson(*file.instance), ToJson(record));
    }

    /// Rewrites a name in a file. Both are stored behind a length of one byte.
    static void Rename(const QString& file, const QByteArray& from, const QByteArray& to)
    {
        // The length byte belongs to the match and must change with the name: "Unknown" is stored
        // behind a 7. Keeping the old length would make a reader run past the new name into the
        // data after it.
        const auto stored = [](const QByteArray& name) { return static_cast<char>(name.size()) + name; };
        QByteArray bytes = Device::Data().Read(file);
        // Without this check a name that is not in the file would leave it unchanged, and the test
        // would pass without reading an older name at all.
        ASSERT_TRUE(bytes.contains(stored(from))) << from.toStdString();
        Device::Data().Write(file, bytes.replace(stored(from), stored(to)));
    }
};

TEST_F(UserDataTest, TheFirstStartWritesFourFilesUnderTheStoredNames)
{
    // Files already present are noted first, so that the comparison below sees just what loading
    // the records added.
    const QStringList before = Device::Data().Files();
    UserData::LoadAll();
    Frames(1); // Records reach their files at the end of the frame.
    QStringList written = Device::Data().Files();
    written.removeIf([&](const QString& name) { return before.contains(name); });
    EXPECT_THAT(written, ElementsAre("Prefs", "Stats", "UniqueID", "Wallet"));

    // Renaming a class or a member in the code must not lose what players have saved.
    const std::pair<const char*, QByteArrayList> storedNames[] = {
        {"UniqueID",
         {"Vorlane.UserDataHelpers.UserUniqueID", "KTRID", "objectFile", "localRelativeFileName",
          "Vorlane.ObjectLocalFile`1[[Vorlane.UserDataHelpers.UserUniqueID, Vorlane, "}},
        {"Prefs",
         {"Vorlane.UserDataHelpers.UserPreferences", "Vorlane.SemanticVersion", "Vorlane.Rating.RateOurAppSettings",
          "Vorlane.UserDataHelpers.NotificationPreference", "removeAds"}},
        {"Wallet", {"Vorlane.UserDataHelpers.UserWallet", "Vorlane.Currencies.VirtualCurrency", "_amount"}},
        {"Stats",
         {"Vorlane.UserDataHelpers.UserStatistics", "Vorlane.UserGameStatisticType", "\x16YatzyUserStatisticType",
          "\x17OnStatisticValueUpdated", "Vorlane.Analytics.VL_Analytics_Persona",
          "[[HistoryFullItem`1[[System.Int32, mscorlib", "_playerLifecycle"}},
    };
    // Two of the names include their length byte: 0x16 is 22, the length of
    // YatzyUserStatisticType, and 0x17 is 23, that of OnStatisticValueUpdated. This ties the match
    // to the start of the stored name, so a longer name with the same ending does not pass.
    for (const auto& [file, names] : storedNames) {
        for (const QByteArray& name : names)
            EXPECT_TRUE(Device::Data().Read(file).contains(name)) << file << ": " << name.toStdString();
    }
}

// Fills the records with varied values first, since fields left at their defaults would look the
// same whether or not they were saved. Three records are compared as JSON, and the others are
// asked for their values after a restart.
TEST_F(UserDataTest, EveryRecordSurvivesFieldForField)
{
    UserData::preferences().ToggleNotificationsOptIn(false);
    UserData::preferences().ChangeNotificationPreference("Evening");
    UserData::preferences().TemporaryRemoveAdsPurchased(7);
    UserData::preferences().SaveFeedbackBadReview({"Bugs", "Rules"});
    UserData::preferences().CheckNetworkStatus();
    UserData::wallet().AddToCurrency("ER", 4, true);
    UserData::wallet().SetSubscriptionRenewalDateUTC("monthly", DateTime::UtcNow());
    UserData::userStats().NewGameStarted(GameStartedType::VsRobot, "Robot");
    UserData::userStats().GameCompleted(GameStartedType::VsRobot, "Robot", 1, 212, 300, 3, true);
    UserData::userStats().RegisterScreenDisplay(ScreenType::END_GAME);
    UserData::userTutorial().RegisterFeatureTutored(TutorialFeature::GAMEPLAY);
    UserData::customization().RegisterPurchase("dice", "Wood");
    UserData::userLocalization().SetSelectedLanguageIsoCode("fr");

    ExpectToSurvive(UserData::preferences());
    ExpectToSurvive(UserData::wallet());
    ExpectToSurvive(UserData::userStats());

    // Copied before the restart, so the comparison is with the old value and not with the reloaded
    // record itself.
    const QString id = UserData::uniqueId().KTRID;
    Restart();
    EXPECT_EQ(UserData::uniqueId().KTRID, id);
    EXPECT_TRUE(UserData::userTutorial().IsPlayerTutoredOnFeature(TutorialFeature::GAMEPLAY));
    EXPECT_TRUE(UserData::customization().IsPurchased("dice", "Wood"));
    // Purchases are matched by exact case.
    EXPECT_FALSE(UserData::customization().IsPurchased("dice", "wood"));
    EXPECT_EQ(UserData::userLocalization().selectedLanguageIsoCode(), "fr");
}

// Turns current files into older ones by renaming classes inside them, then restarts and expects
// the values to be found. The restart has to come after the edits, because the records in memory
// would hide any failure to read them.
TEST_F(UserDataTest, ReadsClassesUnderTheirEarlierNames)
{
    UserData::wallet().AddToCurrency("GE", 1000, true);
    UserData::preferences().SaveFeedbackBadReview({"Bugs"});
    // The balance is read back instead of assumed to be 1000, which keeps the test independent of
    // what a new wallet holds.
    const int gems = UserData::wallet().GemCurrency().amount();
    // The records reach their files at the end of the frame; without it the renames would work on
    // old contents or none.
    Frames(1);
    Rename("Wallet", "Vorlane.Currencies.VirtualCurrency", "Vorlane.UserDataHelpers.VirtualCurrency");
    Rename("Prefs", "Vorlane.Rating.RateOurAppSettings", "Vorlane.RateOurAppSettings");
    Rename("Stats", "Vorlane.Analytics.VL_Analytics_Persona", "Vorlane.VL_Analytics_Persona");
    // Before the subscriptions were stored, every period value followed its statistic.
    Rename("Stats", "OnStatisticValueUpdated", "Unknown");

    Restart();
    EXPECT_EQ(UserData::wallet().GemCurrency().amount(), gems);
    EXPECT_EQ(UserData::preferences().rateOurAppSettings.userFeedbackOnBadReview, "Bugs");
    // The first start counts as one session and the restart as another, so 2 shows that the
    // earlier count was read and continued.
    EXPECT_EQ(UserData::userStats().GetStatValue("Session", 0), 2);
    UserStatistic& highscore = *UserData::userStats().GetUserStatistic(UserGameStatisticType::Highscore);
    highscore.UpdateStatistic(42);
    // The period value follows its statistic even though the file held no subscription under the
    // known name. The link has to be made again on loading.
    EXPECT_EQ(highscore.resettableChildren.at(0).GetValueOnPeriod(), 42);
}

TEST_F(UserDataTest, GoesOnInMemoryWhenAFileCannotBeWritten)
{
    // A directory in the place of the file makes any write to that path fail.
    QDir().mkdir(Device::Data().PathOf("Stats"));
    // Announced before loading, since the failed write is expected to log a message that names the
    // file.
    ExpectLog("Stats");
    UserData::LoadAll();
    UserData::userStats().NewGameStarted(GameStartedType::Solo, "Solo");

    EXPECT_EQ(UserData::userStats().DailySessionStreak, 1);
    EXPECT_EQ(UserData::userStats().GetStatValue("GamesStarted", 0), 1);
}

// Makes the record look as if an older version had saved it, then restarts on later days. The
// update is noticed from the stored version, which fills in the missing fields and starts the
// waiting time before a rating request anew.
TEST_F(UserDataTest, AnUpdateRestartsTheRateSchedule)
{
    UserPreferences& old = UserData::preferences();
    EXPECT_FALSE(UserData::OldUser());
    EXPECT_TRUE(old.ShouldAskToRate({2}));

    old.AppVersionSemantic = SemanticVersion("0.9.0");
    old.AppInstallVersion = "0.8.1";
    // With the parsed install version gone, the next start has to derive it from the text "0.8.1".
    old.AppInstallVersionSemantic.reset();
    old.notificationSettings.notificationPreference = NotificationPreference::Undefined;
    old.Save();

    Restart(LocalTime("2024-03-11T12:00:00"));
    UserPreferences& updated = UserData::preferences();
    EXPECT_TRUE(UserData::OldUser());
    EXPECT_EQ(updated.AppInstallVersionSemantic, SemanticVersion("0.8.1"));
    EXPECT_EQ(updated.AppVersionSemantic, Versioning::AppVersion());
    EXPECT_EQ(updated.notificationSettings.notificationPreference, NotificationPreference::Afternoon);
    // The same question was answered with yes before the update; now the schedule counts from the
    // update and the answer is no on that day.
    EXPECT_FALSE(updated.ShouldAskToRate({2}));

    Restart(LocalTime("2024-03-12T12:00:00"));
    EXPECT_TRUE(UserData::preferences().ShouldAskToRate({2}));
    // Being due for a request is not enough for the popup: one day after the update the first
    // check passes and this one does not. Both are met by the 20th.
    EXPECT_FALSE(UserData::preferences().ShouldTriggerRateOurAppPopup({2}));
    Restart(LocalTime("2024-03-20T12:00:00"));
    EXPECT_TRUE(UserData::preferences().ShouldTriggerRateOurAppPopup({2}));
}

// A further purchase is added to the end of the running period, not to the present: 7 and 29 days
// make 36. A purchase of 65 days counts as two calendar months, so its length depends on the
// months it covers.
TEST_F(UserDataTest, TemporaryRemoveAdsExtendsTheRunningPeriod)
{
    UserPreferences& preferences = UserData::preferences();
    const DateTime now = DateTime::UtcNow();

    preferences.TemporaryRemoveAdsPurchased(7);
    preferences.TemporaryRemoveAdsPurchased(29);
    EXPECT_EQ(preferences.tempRemoveAdsDateTimeUTC, now.AddDays(36));
    preferences.TemporaryRemoveAdsPurchased(65);
    EXPECT_EQ(preferences.tempRemoveAdsDateTimeUTC, now.AddDays(36).AddMonths(2));
}

// Three calls give two announcements but a single write, so a listener must not take an
// announcement as a sign that something was saved.
TEST_F(UserDataTest, NotificationSettingsAreAnnouncedEvenWhenUnchanged)
{
    UserPreferences& preferences = UserData::preferences();
    int announcements = 0;
    const QObject listener;
    UserPreferences::NotificationsSettingsChange.Subscribe(&listener, [&] { ++announcements; });
    // Saves are counted through the log line with this record's path, relative to those made
    // before the calls.
    const QString saving = "Saving on: " + preferences.objectFile.GetAbsolutePath();
    const int savesBefore = Logged(saving);

    preferences.ToggleNotificationsOptIn(true);
    preferences.ToggleNotificationsOptIn(true);
    preferences.ChangeNotificationPreference("Midnight");

    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(Logged(saving), savesBefore + 1);

    // Each call moves one step along the list and then stays at its last entry, which gives 3, 7
    // and 7 again.
    for (const int wait : {3, 7, 7}) {
        preferences.notificationSettings.SetNextInterval({3, 7});
        EXPECT_EQ(preferences.notificationSettings.nextDistinctDaysCountToAsk, wait);
    }
}

// SetNextInterval moves on by one and SetCurrentInterval stays; both hold an index beyond the list
// at its last entry, so 5 with two entries becomes 1. An empty list, or the current entry at index
// -1, throws.
TEST_F(UserDataTest, TheOptInScheduleRefusesAListWithoutTheWaitToTake)
{
    using Settings = PushNotificationSettings;
    struct Case {
        int index;
        std::vector<int> intervals;
        void (Settings::*set)(const std::vector<int>&);
        std::optional<int> wait;
        int indexAfter;
    };
    const std::vector<Case> cases{
        {-1, {4, 6}, &Settings::SetNextInterval, 4, 0},
        {5, {4, 6}, &Settings::SetNextInterval, 6, 1},
        {-1, {}, &Settings::SetNextInterval, std::nullopt, -1},
        {3, {4, 6}, &Settings::SetCurrentInterval, 6, 1},
        {0, {4, 6}, &Settings::SetCurrentInterval, 4, 0},
        {-1, {4, 6}, &Settings::SetCurrentInterval, std::nullopt, -1},
        {1, {}, &Settings::SetCurrentInterval, std::nullopt, 1},
    };
    for (const Case& test : cases) {
        // The wait starts at 9, a value in none of the lists, so a changed wait can be told from
        // an untouched one.
        Settings settings{.intervalIndex = test.index, .nextDistinctDaysCountToAsk = 9};
        if (test.wait) {
            (settings.*test.set)(test.intervals);
            EXPECT_EQ(settings.nextDistinctDaysCountToAsk, *test.wait) << test.index;
        } else {
            EXPECT_THROW((settings.*test.set)(test.intervals), std::out_of_range) << test.index;
            // A refused call leaves both the wait and the index as they were.
            EXPECT_EQ(settings.nextDistinctDaysCountToAsk, 9) << test.index;
        }
        EXPECT_EQ(settings.intervalIndex, test.indexAfter) << test.index;
    }
}

// At 23 wins with steps of 10, two steps are complete: the completed threshold is 20 and the award
// so far is 2 times 5, or 10. The next step would be 30 but is capped at the threshold of 25, with
// the award rising to 15. Progress is 23 of 25, or 92 percent.
TEST_F(UserDataTest, AchievementsFollowTheirStatistic)
{
    Achievement wins;
    wins.matchingStatistic = UserGameStatisticType::GamesWon;
    wins.threshold = 25;
    wins.awardAmount = 5;
    wins.recurringThreshold = 10;
    UserData::userStats().GetUserStatistic(wins.matchingStatistic)->UpdateStatistic(23);

    EXPECT_EQ(std::tuple(wins.effectiveCompletedThreshold(), wins.effectiveThreshold()), std::tuple(20, 25));
    EXPECT_EQ(std::tuple(wins.amountAwarded(), wins.amountToAward()), std::tuple(10, 15));
    EXPECT_FLOAT_EQ(wins.GetProgressPerc(), 92);

    // Without a recurring step the threshold counts once: 23 wins against 10 give one completion,
    // not two.
    wins.recurringThreshold = 0;
    wins.threshold = 10;
    EXPECT_TRUE(wins.Completed());
    EXPECT_EQ(wins.timesCompleted(), 1);
}

using AchievementJourney = Testing::Journey;

// Runs on the journey fixture because the award is also announced on screen, which needs a started
// home scene.
TEST_F(AchievementJourney, ACompletedAchievementPaysAndSaysSo)
{
    StartAtHome();
    const int gems = UserData::wallet().GemCurrency().amount();
    Achievement achievement;
    achievement.nameKey = "FirstWin";
    achievement.awardAmount = 15;
    achievement.iconAB = ABAddress::FromPath("currencies/GemIcon");

    UserData::AchievementCompleted(achievement);
    // The number and the word are joined by a no-break space, so a search with a plain space would
    // not find the text.
    WaitFor([&] { return Reads("earned 15\u00A0gems"); });
    Wait(1);
    Shot("achievement");
    EXPECT_EQ(UserData::wallet().GemCurrency().amount(), gems + 15);
}

TEST_F(UserDataTest, APreferenceIsOutOfSyncOnlyAfterADirectChange)
{
    UserPreference volume(3);
    EXPECT_TRUE(volume.IsSynced());
    // Writes the field directly, without a sync, which is what puts the preference out of step.
    volume.value = 4;
    EXPECT_FALSE(volume.IsSynced());

    // The last check wants the sync to be strictly later than the change, so time has to pass
    // between the two.
    Wait(1);
    volume.Sync(true);
    EXPECT_TRUE(volume.IsSynced());
    EXPECT_GT(volume.lastSyncTimestamp, volume.valueUpdatedTimestamp);
}

} // namespace
} // namespace Vorlane::UserDataHelpers
