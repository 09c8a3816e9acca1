#pragma once

#include "Platform/Data/Format.h"
#include "Runtime/Debug/LogContext.h"
#include "Runtime/Namespaces.h"

#include <QObject>

#include <exception>

namespace Vorlane {

enum class LogEntryType;
/// What an engine's console would do with a line. The log capture keeps every line alike.
enum class LogOption { None, NoStacktrace };

/// How the framework and the game log. Each call becomes one entry of `DebugInternal` and one line of the platform's
/// log. Logging never throws.
class Debug {
public:
    static void Log(const QString& message, const LogContext& context = {});
    static void LogWarning(const QString& message, const LogContext& context = {});
    static void LogError(const QString& message, const LogContext& context = {});
    static void LogException(const std::exception& exception, const LogContext& context = {});
    static void LogException(const std::exception_ptr& exception, const LogContext& context = {});

    template <class... Args>
    static void LogFormat(const QString& format, const Args&... args)
    {
        Log(Format(format, args...));
    }

    template <class... Args>
    static void LogWarningFormat(const QString& format, const Args&... args)
    {
        LogWarning(Format(format, args...));
    }

    template <class... Args>
    static void LogErrorFormat(const QString& format, const Args&... args)
    {
        LogError(Format(format, args...));
    }

    /// The same three with an object as the context.
    template <class... Args>
    static void LogFormat(const QObject* context, const QString& format, const Args&... args)
    {
        Log(Format(format, args...), context);
    }

    template <class... Args>
    static void LogWarningFormat(const QObject* context, const QString& format, const Args&... args)
    {
        LogWarning(Format(format, args...), context);
    }

    template <class... Args>
    static void LogErrorFormat(const QObject* context, const QString& format, const Args&... args)
    {
        LogError(Format(format, args...), context);
    }

    /// The console's own form: whatever the type and the options, it records a plain entry.
    template <class... Args>
    static void LogFormat(LogEntryType /*type*/, LogOption /*options*/, const LogContext& context,
                          const QString& format, const Args&... args)
    {
        Log(Format(format, args...), context);
    }

    /// Aids for an editor, which the app does not have: they are accepted and have no effect.
    static void Assert(bool /*condition*/, const auto&... /*message*/) {}
    static void DrawLine(const auto& /*start*/, const auto& /*end*/, const auto&... /*style*/) {}
    static void DrawRay(const auto& /*start*/, const auto& /*direction*/, const auto&... /*style*/) {}
    static void Break() {}
    static void DebugBreak() {}

    /// The platform's console, through `EngineLogger`.
    static void ClearDeveloperConsole();
    static bool developerConsoleVisible();

    static QString InjectContextIntoMessage(const LogContext& context, const QString& message);
};

} // namespace Vorlane
