/*
 * Writes lines straight to the platform's log: the logging methods each fix a type, and Write
 * turns it into a level and puts the context's name in front. No capture entry is made here.
 */
#include "Runtime/Debug/EngineLogger.h"

#include "Platform/Engine/Log.h"
#include "Runtime/Debug/Log.h"

namespace Vorlane {
namespace {

Platform::Log::Level LevelOf(LogEntryType type)
{
    using Level = Platform::Log::Level;
    // Error and Assert leave the switch for the return below, which also serves a value that
    // matches no case.
    switch (type) {
    case LogEntryType::Log: return Level::Info;
    case LogEntryType::Warning: return Level::Warning;
    case LogEntryType::Exception: return Level::Exception;
    case LogEntryType::Error:
    case LogEntryType::Assert: break;
    }
    return Level::Error;
}

} // namespace

void EngineLogger::Log(const QString& message, const LogContext& context)
{
    Write(LogEntryType::Log, message, context);
}

void EngineLogger::LogWarning(const QString& message, const LogContext& context)
{
    Write(LogEntryType::Warning, message, context);
}

void EngineLogger::LogError(const QString& message, const LogContext& context)
{
    Write(LogEntryType::Error, message, context);
}

void EngineLogger::LogException(const std::exception& exception, const LogContext& context)
{
    Write(LogEntryType::Exception, Format("{0}: {1}", TypeName(typeid(exception)), exception.what()), context);
}

QString EngineLogger::InjectContextIntoMessage(const LogContext& context, const QString& message)
{
    return Format("[{0}] - {1}", context.name, message);
}

void EngineLogger::Write(LogEntryType type, const QString& message, const LogContext& context)
{
    // With a context named "Shop" the line reads "Shop : text"; without a name the message goes
    // out unchanged, with no separator in front.
    Platform::Log::Write(LevelOf(type), context.name.isEmpty() ? message : context.name + " : " + message);
}

} // namespace Vorlane
