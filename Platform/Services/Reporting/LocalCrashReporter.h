/*
 * Declares a crash reporter that gathers context between failures and attaches all of it to each
 * report.
 */
#pragma once

#include "Platform/Services/Reporting/CrashReporter.h"

#include <deque>
#include <map>

namespace Platform {

/// Writes each report to a journal of the local store, under the failure's message.
class LocalCrashReporter final : public CrashReporter {
public:
    static constexpr auto journal = "crashes";
    static constexpr std::size_t linesPerReport = 32;

    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetUserId(const QString& id) override { userId = id; }
    void SetCustomKey(const QString& key, const QString& value) override { customKeys[key.toStdString()] = value; }
    void AddLogLine(const QString& line) override;
    void RecordException(const QString& message) override;

private:
    // Gates only the writing of reports: the user id, keys and log lines are still gathered while
    // it is false, so a later report includes them.
    bool collecting = true;
    QString userId;
    std::map<std::string, QString> customKeys;
    std::deque<QString> lastLines;
};

} // namespace Platform
