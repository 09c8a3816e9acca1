#pragma once

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Task.h"

#include <QString>

#include <map>

namespace Platform {

/// Settings that the server changes without an update of the app. Fetched values count once they are activated;
/// both kinds outlast the run, as does the record of the last fetch.
class RemoteConfiguration {
public:
    using Values = std::map<QString, QString>;

    enum class FetchStatus { Pending, Success, Failure };
    enum class FailureReason { Invalid, Throttled, Error };

    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        FailureReason failureReason = FailureReason::Invalid;
        Clock::TimePoint fetchTime;
        Clock::TimePoint throttledEndTime;
    };

    virtual ~RemoteConfiguration() = default;

    virtual Task<> SetDefaults(Values values) = 0;
    /// Always asks the server. How it went is told by `LastFetch`; an answer that makes no sense is a CloudError.
    virtual Task<> Fetch() = 0;
    /// Whether there were fetched values that had not been activated yet.
    virtual Task<bool> Activate() = 0;

    virtual FetchInfo LastFetch() const = 0;
    /// The active values, and the defaults of all other keys.
    virtual const Values& Current() const = 0;
};

} // namespace Platform
