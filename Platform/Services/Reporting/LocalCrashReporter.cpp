/*
 * Keeps a rolling log in memory and writes it, with the user id and custom keys, beside each
 * recorded exception.
 */
#include "Platform/Services/Reporting/LocalCrashReporter.h"

#include "Platform/Services/Local/LocalStore.h"

namespace Platform {

std::unique_ptr<CrashReporter> CrashReporter::CreateLocal()
{
    return std::make_unique<LocalCrashReporter>();
}

void LocalCrashReporter::AddLogLine(const QString& line)
{
    lastLines.push_back(line);
    if (lastLines.size() > linesPerReport)
        lastLines.pop_front();
}

void LocalCrashReporter::RecordException(const QString& message)
{
    if (collecting)
        LocalStore::Record(journal, message, {{"user", userId}, {"keys", customKeys}, {"log", lastLines}});
}

} // namespace Platform
