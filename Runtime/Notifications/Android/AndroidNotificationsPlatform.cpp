/*
 * Passes channels, notifications and cancellations on to the notification centre, and raises its
 * deliveries as `NotificationReceived`. A notification is created here with the default channel,
 * filled in by the caller and handed back for scheduling, which records its id. That id is what
 * later cancels or dismisses it.
 */
#include "Runtime/Notifications/Android/AndroidNotificationsPlatform.h"

#include "Platform/Services/Services.h"
#include "Runtime/Notifications/Android/AndroidGameNotification.h"
#include "Runtime/Notifications/VL_NotificationChannel.h"

namespace Vorlane {

AndroidNotificationsPlatform::AndroidNotificationsPlatform() : center(Services::Get<NotificationCenter>())
{
    // The wrapper is a temporary that ends with the `Raise` call, so handlers should take what
    // they need during it.
    center.Received.Subscribe(
        this, [this](const SentNotification& sent) { NotificationReceived.Raise(AndroidGameNotification(sent)); });
}

void AndroidNotificationsPlatform::RegisterChannel(const VL_NotificationChannel& channel)
{
    // The casts carry the bare numbers over, so the members of `Style` and `Privacy` must keep the
    // same values as the platform's enums.
    NotificationChannel registered{
        .id = channel.Id,
        .name = channel.Name,
        .description = channel.Description,
        .importance = static_cast<NotificationImportance>(channel.Style),
        .canBypassDoNotDisturb = channel.HighPriority,
        .showsBadge = channel.ShowsBadge,
        .showsLights = channel.ShowLights,
        .vibrates = channel.Vibrates,
        .lockScreenVisibility = static_cast<LockScreenVisibility>(channel.Privacy),
    };
    // The pattern is copied only if the channel has one; otherwise the platform record keeps its
    // default.
    if (const auto& pattern = channel.VibrationPattern)
        registered.vibrationPattern.emplace(pattern->begin(), pattern->end());
    center.RegisterChannel(registered);
}

std::shared_ptr<IVLNotification> AndroidNotificationsPlatform::CreateNotification()
{
    auto notification = std::make_shared<AndroidGameNotification>();
    // Copied at creation: a later change of `DefaultChannelId` does not reach notifications that
    // already exist.
    notification->DeliveredChannel = DefaultChannelId;
    return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(IVLNotification& gameNotification)
{
    // Only this platform's own type holds a record that the centre can take; any other is refused
    // before something is sent.
    auto* notification = dynamic_cast<AndroidGameNotification*>(&gameNotification);
    if (!notification)
        throw std::invalid_argument("Notification provided to ScheduleNotification isn't an AndroidGameNotification.");

    // The returned id is stored so that the caller can cancel by it, and scheduling the same
    // object again passes it back in.
    notification->SetId(
        center.Send(notification->InternalNotification(), notification->DeliveredChannel, notification->id()));
    notification->OnScheduled();
}

// Concerns a notification that is still waiting; one already on display is removed by
// `DismissNotification`.
void AndroidNotificationsPlatform::CancelNotification(int id)
{
    center.CancelScheduled(id);
}

void AndroidNotificationsPlatform::DismissNotification(int id)
{
    center.DismissDisplayed(id);
}

void AndroidNotificationsPlatform::CancelAllScheduledNotifications()
{
    center.CancelAllScheduled();
}

void AndroidNotificationsPlatform::DismissAllDisplayedNotifications()
{
    center.DismissAllDisplayed();
}

} // namespace Vorlane
