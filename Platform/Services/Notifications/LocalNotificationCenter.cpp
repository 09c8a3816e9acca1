#include "Platform/Data/Format.h"
#include "Platform/Data/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Notifications/NotificationBanner.h"
#include "Platform/Services/Notifications/NotificationCenter.h"

#include <map>

namespace Platform {
namespace {

DateTime DueTime(const SentNotification& sent)
{
    return sent.notification.fireTime.ToUniversalTime();
}

/// Keeps the schedule in the local store, and shows what falls due as a banner in the window, one at a time.
///
/// There is no window while the app is closed, so the latest notification missed meanwhile appears at the next start.
/// It stands for what the phone showed before the app came up, which is why the app cannot dismiss it.
class LocalNotificationCenter final : public QObject, public NotificationCenter {
public:
    LocalNotificationCenter()
    {
        for (const auto& row : LocalStore::Database().Execute("SELECT fields FROM notifications")) {
            if (const auto stored = TryFromJson<SentNotification>(row.front()))
                Enqueue(*stored);
        }

        std::optional<SentNotification> missed;
        while (IsAnyDue())
            missed = TakeEarliest();
        if (missed)
            Display(*missed);
        DeliverWhenDue().Forget();
    }

    void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }

    int Send(const SystemNotification& notification, const QString& channel, std::optional<int> id) override
    {
        if (!channels.contains(channel))
            throw std::invalid_argument(Format("There is no notification channel \"{0}\"", channel).toStdString());

        const SentNotification sent{id.value_or(highestId + 1), channel, notification};
        CancelScheduled(sent.id);
        if (channels[channel].importance != NotificationImportance::None) {
            LocalStore::Database().Execute("INSERT INTO notifications VALUES (?, ?)",
                                           {QString::number(sent.id), ToJson(sent)});
            Enqueue(sent);
        }
        return sent.id;
    }

    std::vector<SentNotification> Scheduled() const override
    {
        std::vector<SentNotification> result;
        for (const auto& [time, sent] : schedule)
            result.push_back(sent);
        return result;
    }

    void CancelScheduled(int id) override
    {
        std::erase_if(schedule, [id](const auto& entry) { return entry.second.id == id; });
        LocalStore::Database().Execute("DELETE FROM notifications WHERE id = ?", {QString::number(id)});
    }

    void CancelAllScheduled() override
    {
        schedule.clear();
        LocalStore::Database().Execute("DELETE FROM notifications");
    }

    void DismissDisplayed(int id) override
    {
        if (dismissibleId == id)
            DismissAllDisplayed();
    }

    void DismissAllDisplayed() override
    {
        if (banner && dismissibleId)
            banner->Close();
    }

    std::optional<SentNotification> TakeOpened() override { return std::exchange(opened, std::nullopt); }

private:
    void Enqueue(const SentNotification& sent)
    {
        schedule.emplace(DueTime(sent), sent);
        highestId = std::max(highestId, sent.id);
    }

    bool IsAnyDue() const { return !schedule.empty() && schedule.begin()->first <= DateTime::UtcNow(); }

    SentNotification TakeEarliest()
    {
        SentNotification earliest = schedule.begin()->second;
        CancelScheduled(earliest.id);
        return earliest;
    }

    Task<> DeliverWhenDue()
    {
        for (;;) {
            co_await WaitUntil([this] { return IsAnyDue(); });
            Log::Guard([this] {
                const SentNotification due = TakeEarliest();
                Display(due);
                dismissibleId = due.id;
                Received.Raise(due);
            });
        }
    }

    void Display(const SentNotification& sent)
    {
        if (banner)
            banner->Close();
        banner = NotificationBanner::Show(sent.notification);
        banner->Tapped.Subscribe(this, [this, sent] {
            opened = sent;
            Opened.Raise();
        });
    }

    std::map<QString, NotificationChannel> channels;
    /// By the time of delivery in UTC.
    std::multimap<DateTime, SentNotification> schedule;
    int highestId = 0;
    Ref<NotificationBanner> banner;
    std::optional<int> dismissibleId;
    std::optional<SentNotification> opened;
};

} // namespace

std::unique_ptr<NotificationCenter> NotificationCenter::CreateLocal()
{
    return std::make_unique<LocalNotificationCenter>();
}

} // namespace Platform
