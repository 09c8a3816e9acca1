#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/Notifications/NotificationSchedule.h"
#include "Runtime/Notifications/PendingNotification.h"
#include "Runtime/Statistics/PlayerSegments.h"
#include "Runtime/UserDataHelpers/PushNotificationSettings.h"

#include <map>

namespace Vorlane {

class NotificationPool;
class VL_NotificationScheduler;

/// Keeps a series of notifications scheduled that invite the player back, as their lifecycle segment prescribes.
///
/// The series is replaced at start-up, every hour and whenever the player's notification settings change, so only
/// those who stay away are notified.
class NotificationController : public BaseService<NotificationController> {
public:
    using NotificationPreference = UserDataHelpers::NotificationPreference;

    NotificationController();
    ~NotificationController() override;

    /// These replace what is scheduled, with nothing unless the player has opted in. The reason is for the log.
    /// A series ends a year ahead, and holds no more notifications than a phone keeps pending for an app.
    /// `forceUpdate` says whether the caller must have the series renewed, as at start-up and every hour, or merely
    /// may, as after a change of settings; the series is renewed either way, so that it never lags behind.
    static void ApplyCurrentSchedule(const QString& reasonForApplying, bool forceUpdate);
    static void ApplySchedule(const NotificationSchedule& schedule, const QString& reasonForApplying, bool forceUpdate);

    static void SetFirebaseMessagingEnabled(bool enabled);

    /// The built-in schedule, after an error in the log, where the remote configuration lacks the segment.
    static NotificationSchedule GetSchedule(KTR_Lifecycle segment);
    static NotificationSchedule currentSchedule();
    /// The built-in schedules, after an exception in the log, where the remote ones do not read.
    static std::map<QString, NotificationSchedule> notificationSegmentSchedules();
    static NotificationPreference currentNotificationPreference();
    /// The first notification is put off by a day when it is fewer hours away than this.
    static int minHoursThreshold();
    /// The last day on which the last interval repeats; never more than a year ahead, which is also as far as any
    /// interval of a series reaches.
    static int repeatIntervalLimit();

    /// A local time in the player's preferred hours, `daysAfter` days from today; that grows by one when the first
    /// notification is put off. In debug mode the days pass as minutes.
    static DateTime CalculateDeliveryDateTime(bool isFirstInterval, int& daysAfter, NotificationPreference preference);

protected:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    std::vector<PendingNotification> PlanSeries(const NotificationSchedule& schedule) const;
    /// Moves `daysAfter` on by the interval, also when its categories have no notification.
    std::optional<PendingNotification> GetPendingNotificationFromInterval(const NotificationInterval& interval,
                                                                          int position, int& daysAfter,
                                                                          bool isFirstInterval) const;
    Task<> StartNotificationRefreshLoop(int seconds);
    Task<> TryToUpdatePoolFromFirebase();

    std::unique_ptr<NotificationPool> pool;
    std::unique_ptr<VL_NotificationScheduler> notificationScheduler;
};

} // namespace Vorlane
