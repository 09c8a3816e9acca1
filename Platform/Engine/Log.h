#pragma once

#include "Platform/Engine/Event.h"

#include <QString>

#include <exception>

/// The platform's log. It keeps nothing: whoever wants the lines listens to `Written`.
namespace Platform::Log {

enum class Level { Info, Warning, Error, Exception };

inline Event<Level, QString> Written;

void Write(Level level, const QString& text);
void Info(const QString& text);
void Warning(const QString& text);
void Error(const QString& text);
void Exception(const std::exception_ptr& exception);

/// "Log", "Warning", "Error" or "Exception".
QString LevelName(Level level);
/// The exception's message.
QString Describe(const std::exception_ptr& exception);

/// Sends the messages of Qt and QML through this log, until the run ends.
void CaptureQtMessages();

/// Runs `step` and logs what it throws. For the edges at which Qt or the frame loop calls into the app.
template <class Step>
void Guard(Step&& step)
{
    try {
        std::forward<Step>(step)();
    } catch (...) {
        Exception(std::current_exception());
    }
}

} // namespace Platform::Log
