#include "Platform/Data/Format.h"
#include "Platform/Data/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Notifications/NotificationBanner.h"
#include "Platform/Services/Notifications/NotificationCenter.h"

#include <map>
#include <set>
#include <unordered_map>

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
///
/// A series is replaced as a whole, one notification at a time: the schedule in memory answers at once, and what has
/// changed reaches the store at the end of the frame, in one transaction.
class LocalNotificationCenter final : public QObject, public NotificationCenter {
public:
    LocalNotificationCenter()
    {
        for (const auto& row : LocalStore::Database().Execute("SELECT fields FROM notifications")) {
            if (const auto stored = TryFromJson<SentNotification>(row.front()))
                Enqueue(*stored);
        }
        unstored.clear(); // As it was read.

        std::optional<SentNotification> missed;
        while (IsAnyDue())
            missed = TakeEarliest();
        if (missed)
            Display(*missed);
        DeliverWhenDue().Forget();
    }

    ~LocalNotificationCenter() override
    {
        Log::Guard([this] { Store(); });
    }

    void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }

    int Send(const SystemNotification& notification, const QString& channel, std::optional<int> id) override
    {
        if (!channels.contains(channel))
            throw std::invalid_argument(Format("There is no notification channel \"{0}\"", channel).toStdString());

        const SentNotification sent{id.value_or(highestId + 1), channel, notification};
        CancelScheduled(sent.id);
        if (channels[channel].importance != NotificationImportance::None)
            Enqueue(sent);
        return sent.id;
    }

    std::vector<SentNotification> Scheduled() const override
    {
        std::vector<SentNotification> result;
        result.reserve(schedule.size());
        for (const auto& [time, sent] : schedule)
            result.push_back(sent);
        return result;
    }

    void CancelScheduled(int id) override
    {
        if (const auto entry = byId.find(id); entry != byId.end()) {
            schedule.erase(entry->second);
            byId.erase(entry);
            Changed(id);
        }
    }

    void CancelAllScheduled() override
    {
        schedule.clear();
        byId.clear();
        unstored.clear();
        storedCleared = true;
        StoreAtEndOfFrame();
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
    using Schedule = std::multimap<DateTime, SentNotification>;

    void Enqueue(const SentNotification& sent)
    {
        byId[sent.id] = schedule.emplace(DueTime(sent), sent);
        highestId = std::max(highestId, sent.id);
        Changed(sent.id);
    }

    void Changed(int id)
    {
        unstored.insert(id);
        StoreAtEndOfFrame();
    }

    void StoreAtEndOfFrame()
    {
        if (!storing.IsRunning())
            storing = StoreLater();
    }

    Task<> StoreLater()
    {
        co_await EndOfFrame();
        Store();
    }

    /// Writes what has changed since the last time. A failure leaves the store as it was, and is the caller's.
    void Store()
    {
        if (!storedCleared && unstored.empty())
            return;
        const bool cleared = std::exchange(storedCleared, false);
        const std::set<int> ids = std::exchange(unstored, {});

        SqliteDatabase& database = LocalStore::Database();
        database.Execute("BEGIN");
        try {
            if (cleared)
                database.Execute("DELETE FROM notifications");
            for (const int id : ids) {
                if (const auto entry = byId.find(id); entry != byId.end()) {
                    database.Execute("INSERT OR REPLACE INTO notifications VALUES (?, ?)",
                                     {QString::number(id), ToJson(entry->second->second)});
                } else if (!cleared) {
                    database.Execute("DELETE FROM notifications WHERE id = ?", {QString::number(id)});
                }
            }
            database.Execute("COMMIT");
        } catch (...) {
            Log::Guard([&] { database.Execute("ROLLBACK"); });
            throw;
        }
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
    Schedule schedule;
    std::unordered_map<int, Schedule::iterator> byId;
    int highestId = 0;
    /// The ids whose rows differ from the schedule, and whether every row is to go first.
    std::set<int> unstored;
    bool storedCleared = false;
    Task<> storing;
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
