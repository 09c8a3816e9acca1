/*
 * Plans a whole series of local notifications afresh at each trigger and hands it to the
 * scheduler, or cancels everything when consent is missing. SetupInternal creates the scheduler
 * and the pool, on which planning depends; InitializeInternal then waits for the localization,
 * applies the schedule and starts the cloud update of the pool. PlanSeries walks the intervals
 * with a running day count, GetPendingNotificationFromInterval draws and translates an entry for
 * each, and CalculateDeliveryDateTime sets its time. The day count travels by reference, so
 * putting off the first notification shifts the later ones by the same day.
 */
#include "Runtime/Notifications/NotificationController.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Misc/ColorPalette.h"
#include "Runtime/Misc/Utilities/Saturating.h"
#include "Runtime/Notifications/NotificationPool.h"
#include "Runtime/Notifications/NotificationsSettings.h"
#include "Runtime/Notifications/VL_NotificationScheduler.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane {
namespace {

using enum RCVorlaneInternal;
using UserDataHelpers::UserPreferences;
using SegmentSchedules = std::map<QString, NotificationSchedule>;

constexpr int refreshSeconds = 3600;
constexpr int defaultMinHours = 12;
constexpr int defaultRepeatLimitDays = 90;
/// No series reaches further: each start and each hour replaces it anyway, and past this the dates could leave the
/// calendar.
constexpr int horizonDays = 365;
/// A phone keeps no more of an app's notifications pending, so planning more would only cost a frame: thousands took
/// more than a second.
constexpr int pendingLimit = 64;

struct DeliveryWindow {
    int hour;
    int minute;
    int spreadMinutes;
};

// Morning starts at 8:30 and spreads over 120 minutes, which ends at 10:30; a preference without a
// case of its own gets 14:30 to 17:30. The latest window ends at 21:00, so the random minutes
// cannot carry a delivery past midnight into another day.
DeliveryWindow WindowOf(UserDataHelpers::NotificationPreference preference)
{
    using enum UserDataHelpers::NotificationPreference;
    switch (preference) {
    case Morning: return {8, 30, 120};
    case Midday: return {12, 0, 90};
    case Evening: return {19, 0, 120};
    default: return {14, 30, 180};
    }
}

/// The last text of the remote schedules that read, as it read.
struct ParsedSchedules {
    QString text;
    SegmentSchedules schedules;
};

SegmentSchedules BuiltInSchedules()
{
    return FromJson<SegmentSchedules>(GetStringValue(RCVL_NOTIF_SEGMENTS));
}

} // namespace

NotificationController::NotificationController() = default;
NotificationController::~NotificationController() = default;

void NotificationController::ApplyCurrentSchedule(const QString& reasonForApplying, bool forceUpdate)
{
    if (instance().IsUsable())
        ApplySchedule(currentSchedule(), reasonForApplying, forceUpdate);
}

void NotificationController::ApplySchedule(const NotificationSchedule& schedule, const QString& reasonForApplying,
                                           bool /*forceUpdate*/)
{
    const NotificationController& self = instance();
    if (!self.IsUsable())
        return;

    self.Log("Applying schedule on " + reasonForApplying);
    // No answer yet counts as a refusal, and then what was scheduled earlier is cancelled too.
    if (UserData::preferences().notificationSettings.pushNotificationsConsent.value_or(false))
        self.notificationScheduler->ScheduleNotifications(self.PlanSeries(schedule), reasonForApplying);
    else
        self.notificationScheduler->CancelAllNotifications(reasonForApplying);
}

void NotificationController::SetFirebaseMessagingEnabled(bool enabled)
{
    // The scheduler does not exist before SetupInternal has run, and a call before that has no
    // effect.
    const auto& scheduler = instance().notificationScheduler;
    if (!scheduler)
        return;
    if (enabled)
        scheduler->EnableFirebaseMessaging();
    else
        scheduler->DisableFirebaseMessaging();
}

NotificationSchedule NotificationController::GetSchedule(KTR_Lifecycle segment)
{
    const QString name = ToString(segment);
    if (const SegmentSchedules configured = notificationSegmentSchedules(); configured.contains(name))
        return configured.at(name);
    instance().LogError("Notification schedule does not include segment: " + name);
    // For a name that the built-in schedules lack too, the operator inserts an empty schedule,
    // from which PlanSeries makes an empty series. The result is copied out before the temporary
    // map is destroyed.
    return BuiltInSchedules()[name];
}

NotificationSchedule NotificationController::currentSchedule()
{
    return GetSchedule(UserData::userStats().playerLifecycle());
}

SegmentSchedules NotificationController::notificationSegmentSchedules()
{
    const QString text = RemoteConfigController::GetRCValueStr(RCVL_NOTIF_SEGMENTS);
    // Each application reads them again, and a long list took most of a frame to parse, while its text seldom changes.
    ParsedSchedules& parsed = PerRun<ParsedSchedules>();
    // Without the test for an empty text, a fresh cache, whose text is empty as well, would match
    // and give out no schedules at all.
    if (!text.isEmpty() && text == parsed.text)
        return parsed.schedules;
    try {
        // An empty text skips the parser and leads to the built-in schedules. A text that fails
        // leaves the cache as it was, so the next call parses it again.
        if (auto schedules = text.isEmpty() ? std::nullopt : FromJson<std::optional<SegmentSchedules>>(text)) {
            parsed = {text, *schedules};
            return std::move(*schedules);
        }
    } catch (const DataError& error) {
        instance().LogException(DataError(
            Format("Trying to deserialize notificationScheduleSegments : {0}", QString::fromUtf8(error.what()))));
    }
    return BuiltInSchedules();
}

UserDataHelpers::NotificationPreference NotificationController::currentNotificationPreference()
{
    return UserData::preferences().notificationSettings.notificationPreference;
}

int NotificationController::minHoursThreshold()
{
    const QString text = RemoteConfigController::GetRCValueStr(RCVL_NOTIF_MIN_HOURS_INTERVAL);
    // An empty text gives the default without an error in the log, unlike a text that is no whole
    // number.
    if (text.isEmpty())
        return defaultMinHours;
    if (const std::optional<int> hours = ParseInvariant<int>(text))
        return *hours;
    instance().LogError("Trying to deserialize RCVL_NOTIF_MIN_HOURS_INTERVAL");
    instance().LogException(DataError(Format("\"{0}\" is no whole number of hours", text)));
    return defaultMinHours;
}

int NotificationController::repeatIntervalLimit()
{
    const int configured =
        RemoteConfigController::GetRCValueForGeneric(RCVL_NOTIF_REPEAT_LAST_INTERVAL_LIMIT, defaultRepeatLimitDays);
    return std::min(configured, horizonDays);
}

DateTime NotificationController::CalculateDeliveryDateTime(bool isFirstInterval, int& daysAfter,
                                                           NotificationPreference preference)
{
    const DateTime now = DateTime::Now();
    const auto [hour, minute, spreadMinutes] = WindowOf(preference);
    const DateTime onDayZero = now.Date().AddHours(hour).AddMinutes(minute + Random::Range(0, spreadMinutes));

    // With a threshold of 12 hours, an interval of 1 day and the morning window, a series planned
    // at 23:00 would begin 9.5 to 11.5 hours later, so it moves to day 2. Planned at 18:00, it
    // would begin at least 14.5 hours later and stays on day 1.
    if (isFirstInterval && onDayZero.AddDays(daysAfter) < now.AddHours(minHoursThreshold()))
        ++daysAfter;
    // In debug mode the window plays no part in the time itself: day 3 means three minutes from
    // now.
    return DebugController::IsDebugActive() ? now.AddMinutes(daysAfter) : onDayZero.AddDays(daysAfter);
}

Task<> NotificationController::SetupInternal()
{
    notificationScheduler = std::make_unique<VL_NotificationScheduler>();
    pool = std::make_unique<NotificationPool>();
    // Fills the pool from the save or the settings at once, so that the first series need not wait
    // for the cloud.
    pool->TryToUpdatePoolFromSave();
    StartNotificationRefreshLoop(refreshSeconds).Forget();
    return Completed();
}

Task<> NotificationController::InitializeInternal()
{
    // Any earlier, the phone would be left with text keys to show.
    co_await LocalizationController::instance().WaitUntilUsable();

    UserPreferences::NotificationsSettingsChange.Subscribe(
        this, [] { ApplyCurrentSchedule("Notification Settings", false); });
    // This series draws on the pool as loaded at set-up; a successful cloud update applies the
    // schedule once more.
    ApplyCurrentSchedule("OnInitialize", true);
    TryToUpdatePoolFromFirebase().Forget();
}

void NotificationController::OnApplicationFocus(bool focused)
{
    if (notificationScheduler)
        notificationScheduler->OnApplicationFocus(focused);
}

void NotificationController::OnApplicationQuit()
{
    UserPreferences::NotificationsSettingsChange.Unsubscribe(this);
}

std::vector<PendingNotification> NotificationController::PlanSeries(const NotificationSchedule& schedule) const
{
    std::vector<PendingNotification> series;
    if (schedule.intervals.empty())
        return series;

    int days = 0;
    bool isFirst = true;
    const auto add = [&](const NotificationInterval& interval) {
        // Counts the notifications planned so far, so an interval for which the pool has no entry
        // leaves no gap in the positions.
        const int position = static_cast<int>(series.size());
        if (auto pending = GetPendingNotificationFromInterval(interval, position, days, std::exchange(isFirst, false)))
            series.push_back(std::move(*pending));
    };
    const auto fits = [&](const NotificationInterval& interval, int lastDay) {
        // Saturates because the interval is configured data: a huge one must fail the range check
        // below, not overflow the sum.
        const int day = SaturatingAdd(days, interval.daysAfter);
        return day >= -horizonDays && day <= lastDay;
    };

    // The first ones of a series are its soonest, unless an interval goes back in time.
    const auto planNext = [&](const NotificationInterval& interval, int lastDay) {
        if (!fits(interval, lastDay))
            return false;
        if (std::ssize(series) == pendingLimit) {
            LogWarning(
                Format("The series is cut after {0} notifications, as many as a phone keeps pending", pendingLimit));
            return false;
        }
        add(interval);
        return true;
    };

    // An interval out of range ends the whole series, repeats included, even where a later one
    // would fit again.
    for (const NotificationInterval& interval : schedule.intervals) {
        if (!planNext(interval, horizonDays))
            return series;
    }
    const NotificationInterval& last = schedule.intervals.back();
    const int limit = repeatIntervalLimit();
    // Intervals of 1, 2 and 4 days fall on days 1, 3 and 7; with a limit of 90 the last then
    // repeats on days 11, 15 and so on up to 87. An interval below 1 must not repeat: the days
    // would not advance, and if its categories had no entry either, neither limit would ever end
    // the loop.
    while (last.daysAfter >= 1 && planNext(last, limit)) {
    }
    return series;
}

std::optional<PendingNotification>
NotificationController::GetPendingNotificationFromInterval(const NotificationInterval& interval, int position,
                                                           int& daysAfter, bool isFirstInterval) const
{
    // The days move on before the draw, so a missing entry does not pull later ones forward: after
    // intervals of 1 and 2 days, the second still falls on day 3 when the first finds nothing.
    daysAfter = SaturatingAdd(daysAfter, interval.daysAfter);
    std::optional<GameNotification> entry = pool->PickRandomNotification(interval.categoriesArray());
    if (!entry)
        return std::nullopt;

    // Changes the drawn copy, so the pool keeps its keys and the next series is translated anew.
    for (QString* text : {&entry->title, &entry->subtitle, &entry->body})
        *text = NotificationPool::TranslateNotificationText(*text);

    // Must come before the data is filled in, because it may add a day to `daysAfter`.
    const DateTime time = CalculateDeliveryDateTime(isFirstInterval, daysAfter, currentNotificationPreference());
    entry->data.scheduledAtUTC = time.ToUniversalTime();
    entry->data.schedulePosition = position;
    entry->data.daysAfter = daysAfter;
    return notificationScheduler->ConvertToPendingNotification(
        *entry, ColorPalette::instance().GetColor(VL_Color::primary), time, NotificationsSettings::smallIconName,
        NotificationsSettings::largeIconName);
}

Task<> NotificationController::StartNotificationRefreshLoop(int seconds)
{
    for (;;) {
        // Waits first, since InitializeInternal applies the schedule at start-up itself.
        co_await WaitSeconds(seconds);
        Platform::Log::Guard([&] { ApplyCurrentSchedule(Format("Timeout limit: {0}s", seconds), true); });
    }
}

Task<> NotificationController::TryToUpdatePoolFromFirebase()
{
    co_await FirebaseManager::instance().WaitUntilInitialized();
    Log("Updating Firestore Categories");
    // The caller does not await this task, so a failed read is caught and logged here, and the
    // series already scheduled stays.
    try {
        if (co_await pool->UpdateNotificationCategoriesFromFirestore())
            ApplyCurrentSchedule("Firestore update", false);
    } catch (const std::exception& error) {
        LogError("Trying to Update notifications from firestore");
        LogException(error);
    }
}

} // namespace Vorlane
