/*
 * Collects the run's log entries in memory and passes them on to the log file and the listeners.
 * Entries arrive by two routes: RegisterLog takes lines from Debug and also writes them to the
 * platform's log, while the subscription made by Start takes lines the platform logs itself. All
 * state sits in one per-run Capture, so entries logged before the file exists can still be written
 * to it.
 */
#include "Runtime/Debug/DebugInternal.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Services/Native/ShareSheet.h"
#include "Platform/Services/Services.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/Debug/DebugController.h"

#include <QFile>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>

namespace Vorlane {
namespace {

using Level = Platform::Log::Level;

struct LevelOfType {
    LogEntryType type;
    Level level;
};

// Searched in both directions, and the first match wins: Error and Assert share a level, so a
// platform error becomes an Error entry because that row comes first. The result is dereferenced
// unchecked, so a new type or level needs a row.
constexpr std::array<LevelOfType, 5> levels{{{LogEntryType::Log, Level::Info},
                                             {LogEntryType::Warning, Level::Warning},
                                             {LogEntryType::Error, Level::Error},
                                             {LogEntryType::Assert, Level::Error},
                                             {LogEntryType::Exception, Level::Exception}}};

class Capture : public QObject {
public:
    void Record(LogEntryType type, const QString& message, const QString& context)
    {
        // A local copy, not a reference into entries: a failed file write logs a warning, which
        // appends to the vector and may move its elements while this entry is still in use.
        const Log entry{type, message, context, DateTime::UtcNow(), Log::GetTimeSinceStartup()};
        // Appended first, so a listener that reads Logs() already finds the entry.
        entries.push_back(entry);
        TryLogIntoFile(entry);
        LogToDebugWindow(entry);
    }

    /// Only in debug mode, and only while the file is open.
    void TryLogIntoFile(const Log& entry)
    {
        if (file.isOpen() && DebugController::IsDebugActive())
            WriteToFile(entry);
    }

    void WriteToFile(const Log& entry)
    {
        if (file.write(entry.ToString().toUtf8() + '\n') < 0)
            GiveUpFile();
    }

    void GiveUpFile()
    {
        // Read before close, which clears the error.
        const QString fault = file.errorString();
        // Closed before the warning is logged, because the warning comes back through Record; with
        // the file open it would be written, fail and warn again without end.
        file.close();
        Debug::LogWarningFormat("The log file {0} cannot be written: {1}", file.fileName(), fault);
    }

    std::vector<Log> entries;
    QFile file;
    bool appRunning = false;
    /// An entry is on its way to the platform's log, from where it must not come back.
    bool passingOn = false;

private:
    // What a listener logs or throws is kept but not announced, since the same listener would hear of it again.
    void LogToDebugWindow(const Log& entry)
    {
        if (announcing)
            return;
        const QScopedValueRollback guard(announcing, true);
        Platform::Log::Guard([&] { DebugInternal::OnLog.Raise(entry); });
    }

    bool announcing = false;
};

} // namespace

const std::vector<Log>& DebugInternal::Logs()
{
    return PerRun<Capture>().entries;
}

void DebugInternal::Start()
{
    auto& capture = PerRun<Capture>();
    // A second call must not subscribe again, or platform lines would be recorded twice.
    if (std::exchange(capture.appRunning, true))
        return;

    Platform::Log::Written.Subscribe(&capture, [&capture](Level level, const QString& text) {
        if (capture.passingOn)
            return;
        capture.Record(std::ranges::find(levels, level, &LevelOfType::level)->type, text, {});
        if (level == Level::Exception)
            SendCrashlyticsException(std::runtime_error(text.toStdString()));
    });
}

std::optional<QString> DebugInternal::LogFile()
{
    // QFile keeps its name after closing, so a finished log can still be shared.
    const QString path = PerRun<Capture>().file.fileName();
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

void DebugInternal::CreateLogFile()
{
    auto& capture = PerRun<Capture>();
    capture.file.close();
    capture.file.setFileName(Device::Data().PathOf(Format("{0:mmddyy_hhmmss}-logs.txt", DateTime::Now())));
    // Unbuffered, so that the file is complete when the app is killed.
    if (!capture.file.open(QFile::WriteOnly | QFile::Unbuffered)) {
        capture.GiveUpFile();
        return;
    }
    // Walks a copy, since a failing write adds a warning to entries. That failure also closes the
    // file, so the check below skips the rest.
    for (const auto earlier = capture.entries; const Log& entry : earlier) {
        if (capture.file.isOpen())
            capture.WriteToFile(entry);
    }
}

void DebugInternal::CloseLogFile()
{
    PerRun<Capture>().file.close();
}

void DebugInternal::ShareLogFile()
{
    if (const auto path = LogFile())
        Services::Get<ShareSheet>().Share({.subject = "Logs", .filePath = *path}).Forget();
}

void DebugInternal::RegisterLog(LogEntryType type, const QString& message, const QString& context)
{
    auto& capture = PerRun<Capture>();
    {
        // The inner scope lifts the guard before Record, so platform lines caused by a listener
        // are captured. The rollback restores the former value, which keeps the flag set for an
        // outer call still writing.
        const QScopedValueRollback guard(capture.passingOn, true);
        const QString prefix = context.isEmpty() ? QString() : context + " : ";
        Platform::Log::Write(std::ranges::find(levels, type, &LevelOfType::type)->level,
                             prefix + (type == LogEntryType::Exception ? message.trimmed() : message));
    }
    capture.Record(type, message, context);
}

void DebugInternal::SendCrashlyticsLog(const QString& message)
{
    // Before Start the line is dropped, not queued.
    if (PerRun<Capture>().appRunning)
        FirebaseManager::LogCrashlytics(message);
}

void DebugInternal::SendCrashlyticsException(const std::exception& exception)
{
    if (PerRun<Capture>().appRunning)
        FirebaseManager::LogCrashlyticsException(exception.what());
}

} // namespace Vorlane
