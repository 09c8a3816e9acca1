/*
 * Turns game entries into platform notifications, hands them to the phone and tells analytics when
 * one of them opened the app. The constructor builds the platform, which the scheduling methods
 * then use without a null check. Entries go through `ConvertToPendingNotification`, and the
 * resulting list through `ScheduleNotifications`, which clears the old series before it adds the
 * new one. Openings arrive in two ways, from the local notification center and from push messages,
 * and both end in `ReportOpening`, which waits for analytics.
 */
#include "Runtime/Notifications/VL_NotificationScheduler.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/Log.h"
#include "Platform/Services/Cloud/PushMessaging.h"
#include "Platform/Services/Services.h"
#include "Platform/Widgets/Markup.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Notifications/Android/AndroidGameNotification.h"
#include "Runtime/Notifications/Android/AndroidNotificationsPlatform.h"
#include "Runtime/Notifications/GameNotification.h"
#include "Runtime/Notifications/NotificationController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"

namespace Vorlane {

VL_NotificationScheduler::VL_NotificationScheduler()
{
    Initialize({{.Id = "Default", .Name = "Default", .Description = "Generic notifications"}});
    Services::Get<NotificationCenter>().Opened.Subscribe(
        this, &VL_NotificationScheduler::CheckAppOpenedThroughLocalNotification);
    // The event covers openings from now on; this direct call covers one from before the
    // subscription, such as the tap that started the app.
    CheckAppOpenedThroughLocalNotification();
}

void VL_NotificationScheduler::Initialize(const std::vector<VL_NotificationChannel>& channels)
{
    if (platform)
        throw std::logic_error("NotificationsController already initialized.");

    // The platform is set up in a local and stored in the member last, so if a registration
    // throws, the member stays null and a further call is not refused.
    auto android = std::make_unique<AndroidNotificationsPlatform>();
    RegisterNotificationChannels(*android, channels);
    // The phone itself shows a notification that falls due while the app runs; the app has nothing to add.
    android->NotificationReceived.Subscribe(this, [](const IVLNotification&) {});
    platform = std::move(android);
    Log("Scheduler Initialized");
}

void VL_NotificationScheduler::RegisterNotificationChannels(AndroidNotificationsPlatform& android,
                                                            const std::vector<VL_NotificationChannel>& channels)
{
    // `front()` on an empty vector is undefined, so without channels the default id is left as it
    // was.
    if (channels.empty())
        return;
    android.DefaultChannelId = channels.front().Id;
    for (const VL_NotificationChannel& channel : channels)
        android.RegisterChannel(channel);
}

void VL_NotificationScheduler::ScheduleNotifications(const std::vector<PendingNotification>& pending,
                                                     const QString& reason)
{
    // Clearing comes before the remote switch is read: with the switch off, the old series is gone
    // and listeners have last heard of an empty list. With it on, they hear twice per pass, first
    // the empty list and then the new one.
    CancelAllNotifications(reason);
    if (!RemoteConfigController::GetRCValueForGeneric(RCVorlaneInternal::RCVL_LOCAL_NOTIF_ENABLED, true))
        return;

    for (const PendingNotification& each : pending) {
        IVLNotification& notification = *each.Notification;
        platform->ScheduleNotification(notification);
        Log(Format("Notification {0} scheduled at {1}", notification.id(), notification.DeliveryTime()));
    }
    OnNotificationsScheduled.Raise(pending, reason);
}

void VL_NotificationScheduler::CancelAllNotifications(const QString& reason)
{
    platform->DismissAllDisplayedNotifications();
    platform->CancelAllScheduledNotifications();
    Log("Displayed and Scheduled Notifications cleared");
    OnNotificationsScheduled.Raise({}, reason);
}

PendingNotification VL_NotificationScheduler::ConvertToPendingNotification(const GameNotification& entry,
                                                                           const QColor& defaultColor,
                                                                           DateTime deliveryTime,
                                                                           const QString& defaultSmallIcon,
                                                                           const QString& defaultLargeIcon) const
{
    // A null from the platform throws `std::invalid_argument` here, before the next line
    // dereferences it.
    PendingNotification pending(platform->CreateNotification());
    IVLNotification& notification = *pending.Notification;
    notification.SetTitle(entry.title);
    notification.SetSubtitle(entry.subtitle);
    notification.SetBody(entry.body);
    notification.SetDeliveryTime(deliveryTime);
    notification.SetSmallIcon(entry.smallIcon.isEmpty() ? defaultSmallIcon : entry.smallIcon);
    notification.SetLargeIcon(entry.largeIcon.isEmpty() ? defaultLargeIcon : entry.largeIcon);
    notification.SetData(entry.data.ToJson());

    if (auto* android = dynamic_cast<AndroidGameNotification*>(&notification)) {
        // An invalid color, or one whose alpha, red, green and blue are all 0, gives way to the
        // default. Opaque black stays, as its `rgba()` is 0xFF000000.
        const QColor color = ParseHtmlColor(entry.colorHex);
        android->SetColor(GameNotification::ToColorHex(color.isValid() && color.rgba() != 0 ? color : defaultColor));
    }
    return pending;
}

void VL_NotificationScheduler::EnableFirebaseMessaging()
{
    Log("Adding listeners for firebase messaging");
    Platform::Log::Guard([this] {
        auto& messaging = Services::Get<PushMessaging>();
        messaging.StopListening(this); // Enabled twice, each message still counts once.
        messaging.ListenForMessages(this, [this](const PushMessage& message) { OnMessageReceived(message); });
        // Asking for a token registers the installation; the app itself has no use for it.
        messaging.ListenForTokens(this, [](const QString&) {});
    });
}

void VL_NotificationScheduler::DisableFirebaseMessaging()
{
    Log("Removing Listeners for firebase messaging");
    Services::Get<PushMessaging>().StopListening(this);
}

void VL_NotificationScheduler::CheckAppOpenedThroughLocalNotification()
{
    const std::optional<SentNotification> opened = Services::Get<NotificationCenter>().TakeOpened();
    // Nothing is reported when no notification opened the app, or when its data cannot be read as
    // `NotificationData`.
    if (auto data = opened ? NotificationData::FromJson(opened->notification.intentData) : std::nullopt) {
        Log("App opened through local notification. Waiting for analytics manager to initialize");
        ReportOpening(data->SetSource(NotificationSource::Local)).Forget();
    }
}

void VL_NotificationScheduler::OnApplicationFocus(bool focused)
{
    // Without a platform the focus change is dropped whole, and `inForeground` keeps its value.
    if (!platform)
        return;
    inForeground = focused;
    if (focused)
        platform->OnForeground();
    else
        platform->OnBackground();
}

void VL_NotificationScheduler::Log(const QString& message)
{
    NotificationController::instance().Log(message);
}

void VL_NotificationScheduler::OnMessageReceived(const PushMessage& message)
{
    Log("Received a new remote notification message from " + message.from);
    // A message that merely arrives is logged; it counts as an opening when its data can be read
    // and `notificationOpened` is set.
    if (auto data = NotificationData::FromDictionnary(message.data); data && message.notificationOpened)
        ReportOpening(data->SetSource(NotificationSource::FCM)).Forget();
}

// Takes the data by value: callers forget the task, so a reference could dangle while it waits for
// analytics.
Task<> VL_NotificationScheduler::ReportOpening(NotificationData data)
{
    co_await AnalyticsController::instance().WaitUntilInitialized();
    AnalyticsController::OnAppOpenendThroughNotification(data);
}

} // namespace Vorlane
