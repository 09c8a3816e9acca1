/*
 * Turns logging calls into entries registered with DebugInternal, and sends plain lines and
 * exceptions to the crash reporter as well; warnings and errors stop at the entry. The entry is
 * registered before the reporter is called. The console members lead to EngineLogger instead.
 */
#include "Runtime/Debug/Debug.h"

#include "Runtime/Debug/DebugInternal.h"
#include "Runtime/Debug/EngineLogger.h"

namespace Vorlane {

void Debug::Log(const QString& message, const LogContext& context)
{
    DebugInternal::RegisterLog(LogEntryType::Log, message, context.name);
    DebugInternal::SendCrashlyticsLog(message);
}

void Debug::LogWarning(const QString& message, const LogContext& context)
{
    DebugInternal::RegisterLog(LogEntryType::Warning, message, context.name);
}

void Debug::LogError(const QString& message, const LogContext& context)
{
    DebugInternal::RegisterLog(LogEntryType::Error, message, context.name);
}

void Debug::LogException(const std::exception& exception, const LogContext& context)
{
    // The leading line break stays in the captured entry; RegisterLog trims it for the platform's
    // log.
    DebugInternal::RegisterLog(LogEntryType::Exception,
                               Format("\n{0}: {1}", TypeName(typeid(exception)), exception.what()), context.name);
    DebugInternal::SendCrashlyticsException(exception);
}

void Debug::LogException(const std::exception_ptr& exception, const LogContext& context)
{
    // Rethrowing gives access to the object behind the pointer, and catching it by reference keeps
    // its dynamic type for the logged name. A null pointer logs nothing.
    try {
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        LogException(known, context);
    } catch (...) {
        LogException(std::runtime_error("Unknown exception"), context);
    }
}

void Debug::ClearDeveloperConsole()
{
    EngineLogger::ClearDeveloperConsole();
}

bool Debug::developerConsoleVisible()
{
    return EngineLogger::developerConsoleVisible();
}

QString Debug::InjectContextIntoMessage(const LogContext& context, const QString& message)
{
    return Format("[{0}] - {1}", context.name, message);
}

} // namespace Vorlane
