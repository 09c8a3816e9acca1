#pragma once

#include "Platform/Data/DateTime.h"
#include "Platform/Data/Record.h"
#include "Platform/Engine/Event.h"

#include <memory>
#include <optional>

namespace Platform {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

/// How the phone presents the notifications of one kind.
struct NotificationChannel {
    QString id;
    QString name = {};
    QString description = {};
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDoNotDisturb = false;
    bool showsBadge = false;
    bool showsLights = false;
    bool vibrates = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
    std::optional<std::vector<std::int64_t>> vibrationPattern = {};
};

struct SystemNotification {
    static constexpr int noNumber = -1;

    QString title = {};
    QString text = {};
    QString smallIcon = {};
    QString largeIcon = {};
    DateTime fireTime = {};
    /// For the badge on the app's icon.
    int number = noNumber;
    bool autoCancel = false;
    /// Handed back to the app when the notification opens it.
    QString intentData = {};
    /// The accent, as "#RRGGBBAA"; empty for the system's.
    QString color = {};

    RECORD_FIELDS(title, text, smallIcon, largeIcon, fireTime, number, autoCancel, intentData, color)
};

struct SentNotification {
    int id = 0;
    QString channel;
    SystemNotification notification;

    RECORD_FIELDS(id, channel, notification)
};

/// The phone's service for notifications that an app leaves for later. They outlive the app's process.
class NotificationCenter {
public:
    static std::unique_ptr<NotificationCenter> CreateLocal();
    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Answers with the notification's id. A given id replaces what was scheduled under it.
    /// Throws `std::invalid_argument` for a channel that is not registered.
    virtual int Send(const SystemNotification& notification, const QString& channel, std::optional<int> id) = 0;
    /// The earliest first.
    virtual std::vector<SentNotification> Scheduled() const = 0;

    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void DismissDisplayed(int id) = 0;
    virtual void DismissAllDisplayed() = 0;

    /// The notification whose tap opened the app, or brought it to the front. Each is handed out once.
    virtual std::optional<SentNotification> TakeOpened() = 0;

    /// A notification fell due while the app was running.
    Event<SentNotification> Received;
    /// A notification was tapped while the app was running; `TakeOpened` has it.
    Event<> Opened;
};

} // namespace Platform
