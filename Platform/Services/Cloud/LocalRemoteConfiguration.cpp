/*
 * Moves settings through three stages: the published file, the fetched text and the active text.
 * `Fetch` makes the first step, `Activate` the second, and `Refresh` then lays the active values
 * over the defaults to form `current`. The fetched and active texts and the record of the last
 * fetch lie in `LocalStore`, while the defaults live in memory and must be set in each run. The
 * constructor does not call `Refresh`, so active values of an earlier run show up only after
 * `SetDefaults` or `Activate`.
 */
#include "Platform/Services/Cloud/LocalRemoteConfiguration.h"

#include "Platform/Engine/Waits.h"
#include "Platform/Services/Cloud/LocalRequest.h"
#include "Platform/Services/Local/LocalStore.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using FetchStatus = RemoteConfiguration::FetchStatus;
using FailureReason = RemoteConfiguration::FailureReason;

constexpr auto publishedFile = "RemoteConfig.json";
constexpr auto fetchedKey = "config.fetched";
constexpr auto activeKey = "config.active";
constexpr auto lastFetchKey = "config.lastFetch";

/// An app sets itself up from the active values during its first frames, long before any real server answers.
/// Counted in frames, so that this order also holds on a machine whose first frames are slow.
constexpr int framesPerFetch = 20;
constexpr auto throttleDuration = 1h;

struct StoredFetch {
    FetchStatus status = FetchStatus::Pending;
    FailureReason failureReason = FailureReason::Invalid;
    std::int64_t time = 0;

    RECORD_FIELDS(status, failureReason, time)
};

void RecordFetch(FetchStatus status, FailureReason reason = FailureReason::Invalid)
{
    const StoredFetch fetch{status, reason, std::chrono::system_clock::to_time_t(Clock::UtcNow())};
    LocalStore::SetValue(lastFetchKey, ToJson(fetch));
}

} // namespace

LocalRemoteConfiguration::LocalRemoteConfiguration(Folder projectFolder) : project(std::move(projectFolder)) {}

Task<> LocalRemoteConfiguration::SetDefaults(Values values)
{
    defaults = std::move(values);
    Refresh();
    co_return;
}

Task<> LocalRemoteConfiguration::Fetch()
{
    co_await NextFrame();
    // With the frame above, this waits 20 frames in all, or fewer if the device goes offline.
    for (int frame = 1; frame < framesPerFetch && Device::IsOnline(); ++frame)
        co_await NextFrame();

    // A failure leaves the text of an earlier fetch in place, which can still be activated.
    if (!Device::IsOnline() || LocalFaults().contains(Fault::ConfigFetch)) {
        RecordFetch(FetchStatus::Failure, FailureReason::Error);
    } else if (LocalFaults().contains(Fault::ConfigThrottle)) {
        RecordFetch(FetchStatus::Failure, FailureReason::Throttled);
    } else {
        // If the published file is not a JSON object, `ReadPublished` throws before anything is
        // stored, and `LastFetch` goes on telling of the fetch before.
        LocalStore::SetValue(fetchedKey, ReadPublished());
        RecordFetch(FetchStatus::Success);
    }
}

Task<bool> LocalRemoteConfiguration::Activate()
{
    const QString fetched = LocalStore::Value(fetchedKey).value_or("");
    if (fetched.isEmpty())
        co_return false;
    // Stored as active before the fetched text is given up, so that a run ending in between does
    // not lose it.
    LocalStore::SetValue(activeKey, fetched);
    LocalStore::SetValue(fetchedKey, "");
    Refresh();
    co_return true;
}

RemoteConfiguration::FetchInfo LocalRemoteConfiguration::LastFetch() const
{
    const auto fetch = FromJson<StoredFetch>(LocalStore::Value(lastFetchKey).value_or("{}"));
    const Clock::TimePoint time = std::chrono::system_clock::from_time_t(fetch.time);
    // The end is reckoned from any recorded fetch, successful or not: one at 12:00 gives 13:00.
    // `Fetch` itself does not look at it.
    return {fetch.status, fetch.failureReason, time, time + throttleDuration};
}

QString LocalRemoteConfiguration::ReadPublished() const
{
    return project.Exists(publishedFile) ? JsonText(ParseObject(project.ReadText(publishedFile), publishedFile)) : "{}";
}

void LocalRemoteConfiguration::Refresh()
{
    // Starting again from the defaults lets a key that the active values no longer name fall back
    // to its default.
    current = defaults;
    const JsonTree active = ParseJson(LocalStore::Value(activeKey).value_or("{}"));
    // Texts are taken without their quotes and other values as JSON: {"name":"x","speed":5} gives
    // x and 5.
    for (const auto& [key, value] : active.items())
        current[QString::fromStdString(key)] = value.is_string() ? value.get<QString>() : JsonText(value);
}

} // namespace Platform
