/*
 * Keeps a running text of the notification schedules. Each schedule reported to
 * OnNotificationsScheduled adds a heading and its entries to the text, and the label receives it
 * in OnLateUpdate. Clearing empties this text and leaves the scheduled notifications alone.
 */
#include "Runtime/Debug/UI/DebugNotificationsTab.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/Notifications/NotificationController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane {
namespace {

// A delivery time or id that is not set leaves its place empty, so the line keeps its shape:
// without both it starts with "[]" and ends after "||".
QString LineOf(const IVLNotification& notification)
{
    const auto time = notification.DeliveryTime();
    const auto id = notification.id();
    return Format("[{0}]: <b>{1}:</b> [{2}], {3} || {4}\n", time ? time->ToString("dd/MM HH:mm") : QString(),
                  notification.title(), notification.subtitle(), notification.body(),
                  id ? QString::number(*id) : QString());
}

} // namespace

TEMPLATE_TYPE(DebugNotificationsTab);

void DebugNotificationsTab::OnCreated()
{
    btnClearSchedules->Clicked.Subscribe(this, &DebugNotificationsTab::OnClearLogClicked);
    btnApplySchedule->Clicked.Subscribe(this, &DebugNotificationsTab::OnApplyScheduleClicked);
}

void DebugNotificationsTab::OnApplyScheduleClicked()
{
    NotificationController::ApplyCurrentSchedule("Debug tab", false);
}

// Appends to what is there, so successive schedules can be compared.
void DebugNotificationsTab::OnNotificationsScheduled(const std::vector<PendingNotification>& pending,
                                                     const QString& reasonForApplying)
{
    text +=
        Format("<color=\"green\">[{0}] Applying schedule for <b>{1}</b>, on <b>{2}</b></color>\n", reasonForApplying,
               UserData::userStats().playerLifecycle(), NotificationController::currentNotificationPreference());
    // An empty schedule gets a line of its own, or its heading would look like one whose entries
    // are missing.
    if (pending.empty())
        text += "<color=\"red\">CLEARED</color>\n";
    // Each entry's Notification is dereferenced unchecked and so must be set.
    for (const PendingNotification& entry : pending)
        text += LineOf(*entry.Notification);
}

} // namespace Vorlane

#include "moc_DebugNotificationsTab.cpp"
