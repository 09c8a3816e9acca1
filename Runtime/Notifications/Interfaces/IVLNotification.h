#pragma once

#include "Platform/Data/DateTime.h"
#include "Runtime/Namespaces.h"

#include <optional>

namespace Vorlane {

/// One local notification. A platform ignores the properties that it does not have.
class IVLNotification {
public:
    virtual ~IVLNotification() = default;

    /// Without one, the platform assigns it when the notification is scheduled.
    virtual std::optional<int> id() const = 0;
    virtual void SetId(std::optional<int> value) = 0;
    virtual QString title() const = 0;
    virtual void SetTitle(const QString& value) = 0;
    virtual QString body() const = 0;
    virtual void SetBody(const QString& value) = 0;
    virtual QString subtitle() const = 0;
    virtual void SetSubtitle(const QString& value) = 0;
    /// The id of its channel.
    virtual QString Group() const = 0;
    virtual void SetGroup(const QString& value) = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> value) = 0;
    virtual bool ShouldAutoCancel() const = 0;
    virtual void SetShouldAutoCancel(bool value) = 0;
    virtual std::optional<DateTime> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(DateTime value) = 0;
    virtual QString SmallIcon() const = 0;
    virtual void SetSmallIcon(const QString& value) = 0;
    virtual QString LargeIcon() const = 0;
    virtual void SetLargeIcon(const QString& value) = 0;
    /// Handed back to the app when the notification opens it.
    virtual QString Data() const = 0;
    virtual void SetData(const QString& value) = 0;
};

} // namespace Vorlane
