/*
 * Declares the notification platform that works through the phone's notification centre. It is a
 * `QObject` so that it can subscribe to the centre with itself as the receiver.
 */
#pragma once

#include "Runtime/Notifications/Interfaces/IVLNotificationsPlatform.h"

namespace Platform {
class NotificationCenter;
}

namespace Vorlane {

struct VL_NotificationChannel;

/// Maps the scheduler's calls onto the phone's notification centre.
class AndroidNotificationsPlatform final : public QObject, public IVLNotificationsPlatform {
public:
    AndroidNotificationsPlatform();

    // Not part of the common interface, so callers need this concrete type to register a channel.
    void RegisterChannel(const VL_NotificationChannel& channel);

    std::shared_ptr<IVLNotification> CreateNotification() override;
    void ScheduleNotification(IVLNotification& gameNotification) override;
    void CancelNotification(int id) override;
    void DismissNotification(int id) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
    // Nothing to do on either change, since scheduling hands each notification to the centre at
    // once.
    void OnForeground() override {}
    void OnBackground() override {}

    /// The channel of new notifications.
    QString DefaultChannelId;

private:
    // Not owned; the centre must outlive this object.
    NotificationCenter& center;
};

} // namespace Vorlane
