#pragma once

#include "Platform/Data/Format.h"
#include "Runtime/Debug/LogContext.h"

#include <exception>

namespace Vorlane {

enum class LogEntryType;
enum class LogOption;

/// The platform's own log console, with the members of `Debug`. Lines written here reach the console as they stand
/// and become entries of the capture only as the platform's lines do. The app logs through `Debug`; only its two
/// console members lead here.
class EngineLogger {
public:
    static void Log(const QString& message, const LogContext& context = {});
    static void LogWarning(const QString& message, const LogContext& context = {});
    static void LogError(const QString& message, const LogContext& context = {});
    static void LogException(const std::exception& exception, const LogContext& context = {});

    template <class... Args>
    static void LogFormat(const QString& format, const Args&... args)
    {
        Log(Format(format, args...));
    }

    template <class... Args>
    static void LogFormat(const QObject* context, const QString& format, const Args&... args)
    {
        Log(Format(format, args...), context);
    }

    /// Unlike `Debug`'s, this form keeps the type it is given.
    template <class... Args>
    static void LogFormat(LogEntryType type, LogOption /*options*/, const LogContext& context, const QString& format,
                          const Args&... args)
    {
        Write(type, Format(format, args...), context);
    }

    template <class... Args>
    static void LogWarningFormat(const QString& format, const Args&... args)
    {
        LogWarning(Format(format, args...));
    }

    template <class... Args>
    static void LogWarningFormat(const QObject* context, const QString& format, const Args&... args)
    {
        LogWarning(Format(format, args...), context);
    }

    template <class... Args>
    static void LogErrorFormat(const QString& format, const Args&... args)
    {
        LogError(Format(format, args...));
    }

    template <class... Args>
    static void LogErrorFormat(const QObject* context, const QString& format, const Args&... args)
    {
        LogError(Format(format, args...), context);
    }

    /// The platform's console draws no shapes, has no debugger to break into and checks no assertions.
    static void Assert(bool /*condition*/, const auto&... /*message*/) {}
    static void AssertFormat(bool /*condition*/, const QString& /*format*/, const auto&... /*args*/) {}
    static void DrawLine(const auto& /*start*/, const auto& /*end*/, const auto&... /*style*/) {}
    static void DrawRay(const auto& /*start*/, const auto& /*direction*/, const auto&... /*style*/) {}
    static void Break() {}
    static void DebugBreak() {}

    /// The console is the process's error stream, which nobody sees inside the app and nothing can clear.
    static void ClearDeveloperConsole() {}
    static bool developerConsoleVisible() { return false; }

    static QString InjectContextIntoMessage(const LogContext& context, const QString& message);

private:
    static void Write(LogEntryType type, const QString& message, const LogContext& context);
};

} // namespace Vorlane
