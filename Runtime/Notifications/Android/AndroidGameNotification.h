/*
 * Adapts the notification centre's `SystemNotification` to the common notification interface. Most
 * accessors read and write the wrapped record directly. The channel and the id are kept beside it,
 * because the centre takes them as separate arguments when a notification is sent. An instance is
 * either filled in by the app and then scheduled, or built from one that the centre has delivered.
 */
#pragma once

#include "Platform/Services/Notifications/NotificationCenter.h"
#include "Runtime/Notifications/Interfaces/IVLNotification.h"

namespace Vorlane {

/// A notification in the form that the notification centre takes, which has no subtitle.
class AndroidGameNotification final : public IVLNotification {
public:
    AndroidGameNotification() = default;
    // Copies what the centre delivered; `Scheduled` stays false, as it tells only of scheduling
    // through this object.
    explicit AndroidGameNotification(const SentNotification& sent)
        : DeliveredChannel(sent.channel), inner(sent.notification), assignedId(sent.id)
    {
    }

    std::optional<int> id() const override { return assignedId; }
    // Changes this object alone; a notification that has been sent keeps its id in the centre.
    void SetId(std::optional<int> value) override { assignedId = value; }
    QString title() const override { return inner.title; }
    void SetTitle(const QString& value) override { inner.title = value; }
    QString body() const override { return inner.text; }
    void SetBody(const QString& value) override { inner.text = value; }
    QString subtitle() const override { return {}; }
    // Drops the text, so `subtitle` stays empty whatever was set.
    void SetSubtitle(const QString&) override {}
    QString Group() const override { return DeliveredChannel; }
    void SetGroup(const QString& value) override { DeliveredChannel = value; }
    std::optional<int> BadgeNumber() const override
    {
        // The record marks a missing badge by a special number, which is translated to an empty
        // optional here and back in the setter.
        return inner.number == SystemNotification::noNumber ? std::nullopt : std::optional(inner.number);
    }
    void SetBadgeNumber(std::optional<int> value) override
    {
        inner.number = value.value_or(SystemNotification::noNumber);
    }
    bool ShouldAutoCancel() const override { return inner.autoCancel; }
    void SetShouldAutoCancel(bool value) override { inner.autoCancel = value; }
    std::optional<DateTime> DeliveryTime() const override { return inner.fireTime; }
    void SetDeliveryTime(DateTime value) override { inner.fireTime = value; }
    QString SmallIcon() const override { return inner.smallIcon; }
    void SetSmallIcon(const QString& value) override { inner.smallIcon = value; }
    QString LargeIcon() const override { return inner.largeIcon; }
    void SetLargeIcon(const QString& value) override { inner.largeIcon = value; }
    QString Data() const override { return inner.intentData; }
    void SetData(const QString& value) override { inner.intentData = value; }

    /// "#RRGGBBAA".
    void SetColor(const QString& colorHex) { inner.color = colorHex; }
    const SystemNotification& InternalNotification() const { return inner; }
    bool Scheduled() const { return scheduled; }
    void OnScheduled() { scheduled = true; }

    QString DeliveredChannel;

private:
    SystemNotification inner;
    // Empty until the app chooses an id or scheduling stores the one that the centre returned.
    std::optional<int> assignedId;
    bool scheduled = false;
};

} // namespace Vorlane
