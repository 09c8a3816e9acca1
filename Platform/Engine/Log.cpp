/*
 * Turns the app's messages, exceptions and Qt's own output into raises of one event, `Written`,
 * with a level and a text. Once `CaptureQtMessages` has installed the handler, Qt's messages may
 * arrive on any thread, and those from outside the main thread are queued to it before they are
 * raised.
 */
#include "Platform/Engine/Log.h"

#include "Platform/Engine/PerRun.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <array>
#include <cstdio>

namespace Platform::Log {
namespace {

Level LevelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg: return Level::Info;
    case QtWarningMsg: return Level::Warning;
    // Critical messages end here; fatal ones are printed by `OnQtMessage` and do not come this
    // far.
    default: return Level::Error;
    }
}

void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    auto* application = QCoreApplication::instance();
    // Qt aborts after a fatal message, so nothing may be put off, and without an application there
    // is no main thread to hand a message to.
    if (type == QtFatalMsg || !application)
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    else if (QThread::currentThread() == application->thread())
        Write(LevelOf(type), text);
    else // Qt's own threads report too, and the listeners belong to the main thread.
        QTimer::singleShot(0, application, [type, text] { Write(LevelOf(type), text); });
}

} // namespace

void Write(Level level, const QString& text)
{
    Written.Raise(level, text);
}

void Info(const QString& text)
{
    Write(Level::Info, text);
}

void Warning(const QString& text)
{
    Write(Level::Warning, text);
}

void Error(const QString& text)
{
    Write(Level::Error, text);
}

void Exception(const std::exception_ptr& exception)
{
    Write(Level::Exception, Describe(exception));
}

QString LevelName(Level level)
{
    constexpr std::array names{"Log", "Warning", "Error", "Exception"};
    return names.at(static_cast<std::size_t>(level));
}

QString Describe(const std::exception_ptr& exception)
{
    try {
        // The pointer must not be null, as rethrowing a null one is undefined.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return "Unknown exception";
    }
}

void CaptureQtMessages()
{
    const auto previous = qInstallMessageHandler(OnQtMessage);
    AtEndOfRun([previous] { qInstallMessageHandler(previous); });
}

} // namespace Platform::Log
