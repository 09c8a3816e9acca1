#pragma once

#include "Platform/Engine/Event.h"
#include "Runtime/Notifications/Interfaces/IVLNotification.h"

#include <memory>

namespace Vorlane {

/// The scheduler's way to the phone's notification service.
class IVLNotificationsPlatform {
public:
    virtual ~IVLNotificationsPlatform() = default;

    /// A notification fell due while the app was running.
    Event<const IVLNotification&> NotificationReceived;

    virtual std::shared_ptr<IVLNotification> CreateNotification() = 0;
    /// Throws `std::invalid_argument` for a notification of another platform.
    virtual void ScheduleNotification(IVLNotification& gameNotification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
};

} // namespace Vorlane
