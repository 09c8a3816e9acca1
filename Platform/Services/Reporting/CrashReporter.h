#pragma once

#include <QString>

#include <memory>

namespace Platform {

/// Reports failures, each with the user, the custom keys and the last log lines. It never logs and never throws.
class CrashReporter {
public:
    static std::unique_ptr<CrashReporter> CreateLocal();
    virtual ~CrashReporter() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const QString& id) = 0;
    virtual void SetCustomKey(const QString& key, const QString& value) = 0;
    virtual void AddLogLine(const QString& line) = 0;
    /// Reports a failure that the app survived.
    virtual void RecordException(const QString& message) = 0;
};

} // namespace Platform
