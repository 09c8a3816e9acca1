/*
 * Plays whole sessions of the app and reads back what lies scheduled in the NotificationCenter,
 * which banner shows and which openings are reported. A test sets configuration, cloud content and
 * clock first and then calls StartAtHome, because the schedule is built during the start;
 * ApplySchedule and ApplyCurrentSchedule rebuild it within a session. Most expectations are days
 * counted from today, worked out from the intervals of the schedule. Log messages that a step
 * provokes are announced before that step.
 */
#include "Platform/Services/Cloud/LocalPushMessaging.h"
#include "Platform/Services/Notifications/NotificationCenter.h"
#include "Platform/Services/Services.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/Notifications/Android/AndroidNotificationsPlatform.h"
#include "Runtime/Notifications/NotificationController.h"
#include "Runtime/Notifications/NotificationData.h"
#include "Runtime/Notifications/VL_NotificationScheduler.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/VorlaneAdapter.h"
#include "Tests/Support/EditableContent.h"
#include "Tests/Support/Journey.h"
#include "Tests/Support/ReportedEvents.h"

#include <numeric>

using namespace Vorlane;
using namespace testing;
using namespace std::chrono_literals;

namespace Testing {
namespace {

// The clock starts at one in the morning, so the whole afternoon is still ahead and a series can
// begin on day 0.
class NotificationsJourney : public Journey {
protected:
    NotificationsJourney()
    {
        setup.contentFolder = content.Path();
        setup.now = LocalTime("2026-03-05T01:00:00");
    }

    static NotificationCenter& Center() { return Services::Get<NotificationCenter>(); }
    static SystemNotification First() { return Center().Scheduled().at(0).notification; }

    // Subtracts dates rather than times, so a notification later today counts as 0 and one at any
    // hour tomorrow as 1.
    static std::vector<int> ScheduledDays()
    {
        std::vector<int> days;
        for (const auto& sent : Center().Scheduled())
            days.push_back((sent.notification.fireTime.Date() - DateTime::Today()).Days());
        return days;
    }

    // Times written as HH:mm have a fixed width and therefore sort as text in the order of the
    // clock. Both ends are included. An empty schedule passes, so callers check the number of
    // notifications as well.
    static void ExpectAllBetween(const QString& earliest, const QString& latest)
    {
        for (const auto& sent : Center().Scheduled())
            EXPECT_THAT(sent.notification.fireTime.ToString("HH:mm"), AllOf(Ge(earliest), Le(latest)));
    }

    static std::vector<JsonTree> ReportedOpenings() { return ReportedEvents("notification_open"); }

    /// Makes this the cloud's only notification, and has every schedule draw from its category.
    void PublishOnly(const QString& json)
    {
        // Withdrawing comes first, since it would otherwise take away the category published in
        // the next lines. It also clears what an earlier call has published, which lets one test
        // swap the notification several times.
        content.Withdraw("notification_categories");
        content.Publish("notification_categories/X", R"({"categoryName": "Extra"})");
        content.Publish("notification_categories/X/notifications/hello", json);
        config["RCVL_NOTIF_SEGMENTS"] = R"({"Install": {"intervals": [{"daysAfter": 30, "categories": "X"}]}})";
        AllowLog("Notifications pool is empty: X");
    }

    EditableContent content;
};

TEST_F(NotificationsJourney, ANewPlayerGetsOneSeriesOfAfternoons)
{
    StartAtHome();
    // The gaps grow from one day to five, and the last gap repeats up to day 90: six entries up to
    // day 10 and sixteen steps of five make the 22 that later tests count.
    const std::vector days{0, 1, 2, 4, 7, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};
    EXPECT_EQ(ScheduledDays(), days);
    ExpectAllBetween("14:30", "17:29");
    for (int position = 0; const auto& sent : Center().Scheduled()) {
        const NotificationData data = NotificationData::FromJson(sent.notification.intentData).value();
        // The data carry the whole distance from today, not the gap to the previous notification.
        // The next line advances position, so a further check that uses it belongs above that
        // line.
        EXPECT_EQ(data.daysAfter, days.at(position));
        EXPECT_EQ(data.schedulePosition, position++);
        EXPECT_EQ(data.scheduledAtUTC, sent.notification.fireTime.ToUniversalTime());
        EXPECT_FALSE((sent.notification.title + sent.notification.text).contains("VL_"));
    }

    const int replacedId = Center().Scheduled().front().id;
    // Applying the schedule again replaces the notifications instead of adding to them: the days
    // stay the same, but the ids are new.
    NotificationController::ApplyCurrentSchedule("Again", false);
    EXPECT_EQ(ScheduledDays(), days);
    EXPECT_NE(Center().Scheduled().front().id, replacedId);
}

TEST_F(NotificationsJourney, TheFirstIsPutOffWhenItIsNearAndTheHourlyRefreshSeesToIt)
{
    StartAtHome();
    Clock::StepByHandFrom(LocalTime("2026-03-05T13:00:00"));
    // At this scale a wait of 1.1 s moves the clock by 3960 s, just past the limit of 3600 s, so
    // exactly one refresh falls due.
    Clock::SetTimeScale(3600);
    Wait(1.1);

    EXPECT_EQ(Logged("Applying schedule on Timeout limit: 3600s"), 1);
    // The whole series moves back by a day, not just its first entry. What was day 90 would be day
    // 91, beyond the end, which leaves 21 of the 22.
    EXPECT_THAT(ScheduledDays(),
                ElementsAre(1, 2, 3, 5, 8, 11, 16, 21, 26, 31, 36, 41, 46, 51, 56, 61, 66, 71, 76, 81, 86));
}

TEST_F(NotificationsJourney, TheSettingsChooseTheHoursAndSwitchNotificationsOff)
{
    StartAtHome();
    Tap("home-GameSettings");
    Tap("setting-notificationPreference");
    Tap("item-3");
    // The count comes before the check of the hours, which would also accept an empty schedule.
    EXPECT_THAT(ScheduledDays(), SizeIs(22));
    ExpectAllBetween("19:00", "20:59");

    Tap("setting-notifEnabled");
    Wait(0.5);
    Shot("notification-settings");
    EXPECT_THAT(ScheduledDays(), IsEmpty());
    Tap("btnClose");
    // A new start builds the schedule again, so this shows that the switch was saved and is heeded
    // then too.
    StartAtHome();
    EXPECT_THAT(ScheduledDays(), IsEmpty());
}

TEST_F(NotificationsJourney, OddSchedulesGiveWhatTheyCan)
{
    StartAtHome();
    // Replaces the schedule by the given intervals and returns the resulting days, so each
    // expectation below stands on its own.
    const auto daysOf = [](std::vector<NotificationInterval> intervals) {
        NotificationController::ApplySchedule({std::move(intervals)}, "Test", false);
        return ScheduledDays();
    };
    EXPECT_THAT(daysOf({}), IsEmpty());
    // An interval counts from the one before it: 3, then 3 + 0. The last interval would normally
    // repeat, but a gap of 0 would stay on the same day without end, so the series stops there.
    EXPECT_THAT(daysOf({{3, "A"}, {0, "B"}}), ElementsAre(3, 3));
    ExpectLog("Notifications pool is empty: Y, Z");
    // Nothing can be drawn for the first interval, yet its two days still count: 2 + 40 = 42, then
    // the repeat at 82. The next, 122, lies beyond day 90.
    EXPECT_THAT(daysOf({{2, "Y,Z"}, {40, "Z,D"}}), ElementsAre(42, 82));
}

TEST_F(NotificationsJourney, ASeriesEndsAYearAheadAndHoldsNoMoreThanAPhoneKeepsPending)
{
    // The largest int takes the configured limit out of play, so the end must come from the cap of
    // a year: 360 is kept and 390 is not.
    config["RCVL_NOTIF_REPEAT_LAST_INTERVAL_LIMIT"] = "2147483647";
    config["RCVL_NOTIF_SEGMENTS"] = R"({"Install": {"intervals": [{"daysAfter": 30, "categories": "A"}]}})";
    StartAtHome();
    EXPECT_THAT(ScheduledDays(), ElementsAre(30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 360));

    // Thousands were all planned, at each start, each hour and on leaving the settings, in a frame of over a second.
    const auto sixtyFourDaysFrom = [](int first) {
        std::vector<int> days(64);
        std::iota(days.begin(), days.end(), first);
        return days;
    };
    // Both ways to a long series are tried: ten thousand intervals written out, which give days 1
    // to 64, and one gap of a day repeated, which gives days 0 to 63.
    const std::vector<std::pair<QString, std::vector<int>>> schedules{
        {QStringList(10'000, R"({"daysAfter": 1, "categories": "A"})").join(","), sixtyFourDaysFrom(1)},
        {R"({"daysAfter": 0, "categories": "A"}, {"daysAfter": 1, "categories": "A"})", sixtyFourDaysFrom(0)},
    };
    for (const auto& [intervals, days] : schedules) {
        config["RCVL_NOTIF_SEGMENTS"] = R"({"Install": {"intervals": [)" + intervals + "]}}";
        StartAtHome();
        // The message shows just the first 80 characters, since the first schedule's text runs to
        // hundreds of thousands.
        EXPECT_EQ(ScheduledDays(), days) << intervals.left(80).toStdString();
        EXPECT_GT(Logged("The series is cut after 64 notifications"), 0);
    }
}

TEST_F(NotificationsJourney, TheConfigurationMayLackASegmentBeUnreadableOrSwitchEverythingOff)
{
    // The configuration can be read but has no entry for a new player's segment. The usual 22 must
    // then be scheduled, not an empty series.
    config["RCVL_NOTIF_SEGMENTS"] = R"({"User_M1": {"intervals": []}})";
    ExpectLog("Notification schedule does not include segment: Install");
    StartAtHome();
    EXPECT_THAT(ScheduledDays(), SizeIs(22));

    // Two settings are spoilt at once, and each has to be logged and replaced by its default
    // without hindering the other.
    config["RCVL_NOTIF_SEGMENTS"] = R"({"Install": {"intervals": [{"daysAfter": "soon"}]}})";
    config["RCVL_NOTIF_MIN_HOURS_INTERVAL"] = "twelve";
    ExpectLog("Trying to deserialize notificationScheduleSegments : ");
    ExpectLog("Trying to deserialize RCVL_NOTIF_MIN_HOURS_INTERVAL");
    ExpectLog(R"("twelve" is no whole number of hours)");
    StartAtHome();
    EXPECT_THAT(ScheduledDays(), SizeIs(22));
    // With both entries gone, the empty schedule below can come only from the switch.
    config.erase("RCVL_NOTIF_SEGMENTS");
    config.erase("RCVL_NOTIF_MIN_HOURS_INTERVAL");

    config["RCVL_LOCAL_NOTIF_ENABLED"] = "false";
    StartAtHome();
    EXPECT_THAT(ScheduledDays(), IsEmpty());
}

TEST_F(NotificationsJourney, OneMissedWhileTheAppWasClosedShowsOnceAndItsTapIsReported)
{
    StartAtHome();
    // Taken as a copy before the restart, which replaces the schedule. It is due on the afternoon
    // of 6 March.
    const SystemNotification second = Center().Scheduled().at(1).notification;
    PowerOff();
    // By this hour the notifications of the 5th and the 6th have both passed; the banner must show
    // the later one, at position 1.
    setup.now = LocalTime("2026-03-06T20:00:00");
    StartAtHome();
    EXPECT_EQ(TextOf("txtNotificationTitle"), second.title);
    EXPECT_TRUE(CanTap("menuButton") && CanTap("add-GEMS")) << "the top bar stays within reach";
    Shot("notification-banner");

    Tap("btnNotification");
    Wait(0.5);
    EXPECT_FALSE(Sees("btnNotification"));
    const auto reports = ReportedOpenings();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0]["source"], "local");
    EXPECT_EQ(reports[0]["schedule_position"], "1");

    // The missed notification counts as dealt with after its tap, so another start does not bring
    // it back.
    StartAtHome();
    EXPECT_FALSE(Sees("btnNotification"));
}

TEST_F(NotificationsJourney, ATapFromBeforeTheSchedulerExistedIsReportedOnce)
{
    StartAtHome();
    // Drops the subscribers that the start has added, so nobody is listening when the banner is
    // tapped and the opening has to wait.
    Center().Opened.Clear();
    Center().Send({.fireTime = DateTime::Now(), .intentData = R"({"notifId": "early"})"}, "Default", std::nullopt);
    Tap("btnNotification");

    // The first scheduler picks up the waiting tap and reports it; the second must find nothing
    // left, or there would be two reports.
    const VL_NotificationScheduler first;
    const VL_NotificationScheduler second;
    Wait(0.5);
    ASSERT_EQ(ReportedOpenings().size(), 1U);
    EXPECT_EQ(ReportedOpenings()[0]["notif_id"], "early");
}

TEST_F(NotificationsJourney, SingleOnesAreCancelledReceivedAndDismissedByTheirId)
{
    StartAtHome();
    AndroidNotificationsPlatform platform;
    std::vector<int> received;
    platform.NotificationReceived.Subscribe(&platform,
                                            [&](const IVLNotification& due) { received.push_back(*due.id()); });
    const int kept = Center().Send({.fireTime = DateTime::Now()}, "Default", std::nullopt);
    const int cancelled = Center().Send({.fireTime = DateTime::Now()}, "Default", std::nullopt);

    // Both are due now, but no frame has passed since they were sent, so the cancelled one can
    // still be held back.
    platform.CancelNotification(cancelled);
    Wait(0.5);
    EXPECT_THAT(received, ElementsAre(kept));

    // The id does not belong to the banner on view, so the banner has to stay until its own id is
    // dismissed.
    platform.DismissNotification(cancelled);
    Wait(0.5);
    EXPECT_TRUE(Sees("btnNotification"));
    platform.DismissNotification(kept);
    Wait(0.5);
    EXPECT_FALSE(Sees("btnNotification"));
}

TEST_F(NotificationsJourney, InDebugModeDaysPassAsMinutesAndAnUntappedBannerReportsNothing)
{
    StartAtHome();
    DebugController::SetIsDebugBuild(true);
    // In debug mode the two days become 120 s. The skip of 118 s and a wait of 1 s reach 119 s,
    // just short of it; two seconds more reach 121 s and the banner is up.
    NotificationController::ApplySchedule({{{2, "A"}, {0, "A"}}}, "Test", false);
    Clock::Skip(118);
    Wait(1);
    EXPECT_FALSE(Sees("btnNotification"));
    Wait(2);
    EXPECT_TRUE(Sees("btnNotification"));
    // Long enough for the banner to leave by itself. Showing and vanishing do not count as an
    // opening; that takes a tap.
    Wait(7);
    EXPECT_FALSE(Sees("btnNotification"));
    EXPECT_THAT(ReportedOpenings(), IsEmpty());
}

TEST_F(NotificationsJourney, ANotificationKeepsAGivenIdAndMalformedDataReportsNothing)
{
    StartAtHome();
    AndroidNotificationsPlatform platform;
    platform.DefaultChannelId = "Default";
    // The start has already filled the schedule, and the list below must hold this notification
    // alone.
    platform.CancelAllScheduledNotifications();
    const auto notification = platform.CreateNotification();
    notification->SetId(77);
    notification->SetData("{broken");
    notification->SetDeliveryTime(DateTime::Now());
    platform.ScheduleNotification(*notification);
    // Scheduling the same id again replaces the pending notification, so the list keeps a single
    // entry with the id 77.
    platform.ScheduleNotification(*notification);
    EXPECT_THAT(Center().Scheduled(), ElementsAre(Field(&SentNotification::id, 77)));

    Tap("btnNotification");
    Wait(0.5);
    EXPECT_THAT(ReportedOpenings(), IsEmpty());
}

TEST_F(NotificationsJourney, OnlyAPushThatOpenedTheAppAndNamesANotificationIsReported)
{
    StartAtHome();
    VorlaneAdapter::ToggleNotificationsOptIn(true);
    auto& server = dynamic_cast<LocalPushMessaging&>(Services::Get<PushMessaging>());
    const PushMessage sale{"shop", {{"notifId", "sale"}, {"daysAfter", "3"}, {"schedulePosition", "x"}}, true};
    // The same sale with and without having opened the app, then one that opened it but has no
    // notifId: just the first qualifies.
    for (const PushMessage& message : {sale, {"shop", sale.data, false}, {"shop", {{"daysAfter", "3"}}, true}})
        server.Send(message).Forget();
    Wait(0.5);
    // After opting out, even the message that was reported before must leave no trace.
    VorlaneAdapter::ToggleNotificationsOptIn(false);
    server.Send(sale).Forget();
    Wait(0.5);

    const auto reports = ReportedOpenings();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0]["notif_id"], "sale");
    EXPECT_EQ(reports[0]["source"], "fcm");
    EXPECT_EQ(reports[0]["days_after"], "3");
    // The position "x" is no number and is reported as 0; the rest of the report is not lost over
    // it.
    EXPECT_EQ(reports[0]["schedule_position"], "0");
}

TEST_F(NotificationsJourney, TheShippedCloudFeedsThePoolAndItsSavedCopyServesTheNextStart)
{
    StartAtHome();
    // On the first start there is no saved pool yet, so the fallback fills the gap until the
    // cloud's notifications arrive and the schedule is applied again.
    EXPECT_EQ(Logged("Populate notifications Pool from Fallback"), 1);
    EXPECT_EQ(Logged("Applying schedule on Firestore update"), 1);

    PowerOff();
    StartAtHome();
    // The pool saved by the previous session now takes the fallback's place, while the update from
    // the cloud still follows.
    EXPECT_EQ(Logged("Populate notifications Pool from Fallback"), 0);
    EXPECT_EQ(Logged("Applying schedule on Firestore update"), 1);
    ASSERT_THAT(ScheduledDays(), SizeIs(22));
    for (const auto& sent : Center().Scheduled()) {
        const QString id = NotificationData::FromJson(sent.notification.intentData).value().notifId;
        EXPECT_TRUE(id.startsWith("VL_Notif_")) << id.toStdString();
        EXPECT_FALSE(sent.notification.title.isEmpty() || sent.notification.title.contains("VL_")) << id.toStdString();
    }
}

TEST_F(NotificationsJourney, CloudTextsAreFilledInAfreshAndSurviveAStrayBrace)
{
    PublishOnly(
        R"({"active": true, "title": " {0}: [Stat.Invites_Sent] ", "body": "Smile :-{", "colorHex": "0a0b0c"})");
    StartAtHome();
    // The placeholder gives the game's name, the statistic gives 0 and the outer blanks are
    // trimmed. The lone brace in the body is no placeholder and stays as written.
    EXPECT_EQ(First().title, "Yatzy: 0");
    EXPECT_EQ(First().text, "Smile :-{");
    // Six hex digits are raised to upper case and completed with full opacity.
    EXPECT_EQ(First().color, "#0A0B0CFF");

    UserData::userStats().OnShareWithInviteTriggered("test");
    // The statistic is read whenever a schedule is applied, so the same cloud text now yields 1.
    NotificationController::ApplyCurrentSchedule("Again", false);
    EXPECT_EQ(First().title, "Yatzy: 1");
}

TEST_F(NotificationsJourney, TheSavedCloudPoolServesUntilABetterOneComesOrItIsDamaged)
{
    PublishOnly(R"({"active": true, "title": "Hello"})");
    StartAtHome();

    // The only notification is inactive, so the cloud offers an empty pool. That must not
    // overwrite the saved one, from which Hello still comes.
    PublishOnly(R"({"active": false, "title": "Retired"})");
    StartAtHome();
    EXPECT_EQ(Logged("Firestore category pool is empty"), 1);
    NotificationController::ApplyCurrentSchedule("Again", false);
    EXPECT_EQ(First().title, "Hello");

    PublishOnly(R"({"active": true, "title": "Nameless"})");
    // Overwrites the category that PublishOnly has just written, hence the order. Without a
    // categoryName the update fails as a whole and the saved pool stays in use.
    content.Publish("notification_categories/X", "{}");
    ExpectLog("Trying to Update notifications from firestore");
    ExpectLog("has no categoryName");
    StartAtHome();
    EXPECT_EQ(First().title, "Hello");

    // Now the saved pool is unreadable too, which leaves the fallback. The schedule that draws
    // from X is removed so that the default series can show the fallback at work.
    Device::Data().WriteText("NotificationsPool", "damaged");
    config.erase("RCVL_NOTIF_SEGMENTS");
    ExpectLog("Using fallback instead");
    ExpectLog("NotificationController : DataError: The cipherText");
    StartAtHome();
    EXPECT_THAT(ScheduledDays(), SizeIs(22));
}

} // namespace
} // namespace Testing
