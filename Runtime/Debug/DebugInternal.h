#pragma once

#include "Platform/Engine/Event.h"
#include "Runtime/Debug/Log.h"

#include <optional>
#include <vector>

namespace Vorlane {

/// The captured log of the run: what the app logs through `Debug`, and what the platform logs by itself.
class DebugInternal {
public:
    /// Every entry, in order; never trimmed.
    static const std::vector<Log>& Logs();
    static inline Event<Log> OnLog;

    /// Marks the app as running: from now on the platform's own lines are captured too, and plain lines and exceptions
    /// also go to the crash reporter.
    static void Start();

    /// The full path of the log file; none until it has been created.
    static std::optional<QString> LogFile();
    /// Writes the entries so far to a new file in the persistent-data folder, and later ones while debug mode is on.
    /// A file that cannot be written is given up with a warning.
    static void CreateLogFile();
    static void CloseLogFile();
    /// Does nothing without a log file.
    static void ShareLogFile();

private:
    friend class Debug;

    static void RegisterLog(LogEntryType type, const QString& message, const QString& context);
    static void SendCrashlyticsLog(const QString& message);
    static void SendCrashlyticsException(const std::exception& exception);
};

} // namespace Vorlane
