#pragma once

#include "Platform/Engine/Task.h"
#include "Runtime/Notifications/Interfaces/IVLNotificationsPlatform.h"
#include "Runtime/Notifications/PendingNotification.h"
#include "Runtime/Notifications/VL_NotificationChannel.h"

class QColor;

namespace Platform {
struct PushMessage;
}

namespace Vorlane {

class AndroidNotificationsPlatform;
struct GameNotification;
struct NotificationData;

/// Hands notifications to the phone, and reports those, local or pushed, that open the app.
class VL_NotificationScheduler : public QObject {
public:
    /// Initializes itself with the channel "Default".
    VL_NotificationScheduler();

    /// What is scheduled now, and why: an empty list after each cancellation, the new series after each pass.
    static inline Event<std::vector<PendingNotification>, QString> OnNotificationsScheduled;

    /// The first channel is the default one. Throws `std::logic_error` the second time.
    void Initialize(const std::vector<VL_NotificationChannel>& channels);

    /// Replaces whatever was scheduled or displayed.
    void ScheduleNotifications(const std::vector<PendingNotification>& pending, const QString& reason);
    void CancelAllNotifications(const QString& reason);
    PendingNotification ConvertToPendingNotification(const GameNotification& entry, const QColor& defaultColor,
                                                     DateTime deliveryTime, const QString& defaultSmallIcon,
                                                     const QString& defaultLargeIcon) const;

    void EnableFirebaseMessaging();
    void DisableFirebaseMessaging();
    void CheckAppOpenedThroughLocalNotification();
    void OnApplicationFocus(bool focused);

    bool inForeground = true;

private:
    static void Log(const QString& message);
    static void RegisterNotificationChannels(AndroidNotificationsPlatform& android,
                                             const std::vector<VL_NotificationChannel>& channels);

    void OnMessageReceived(const PushMessage& message);
    Task<> ReportOpening(NotificationData data);

    /// Null until initialized.
    std::unique_ptr<IVLNotificationsPlatform> platform;
};

} // namespace Vorlane
