#include "Platform/Device/DesktopPhone.h"
#include "Platform/Device/Installation.h"
#include "Platform/Engine/Log.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Native/NativeAlert.h"
#include "Runtime/Launch.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>

#include <sys/statvfs.h>

#include <cstdlib>
#include <iostream>

using namespace Platform;

namespace {

constexpr auto appName = "yatzy";

void PrintFault(Log::Level level, const QString& text)
{
    if (level >= Log::Level::Error)
        std::cerr << qUtf8Printable(Log::LevelName(level)) << ": " << qUtf8Printable(text) << '\n';
}

/// When the display goes away, Qt says so and ends the process with exit(). That takes static objects apart while other
/// threads, such as the one that compiles templates, may still be using them, so the process ends at once instead.
void EndAtOnceWithoutDisplay(Log::Level, const QString& text)
{
    if (text.startsWith("The X11 connection broke"))
        std::_Exit(EXIT_FAILURE);
}

/// The folder in which the graphics driver keeps its compiled shaders, as it finds it.
QString ShaderCacheFolder()
{
    for (const char* variable : {"MESA_SHADER_CACHE_DIR", "XDG_CACHE_HOME"}) {
        if (const QString folder = qEnvironmentVariable(variable); !folder.isEmpty())
            return folder;
    }
    return QDir::homePath() + "/.cache";
}

/// The driver maps the index of its shader cache into memory, and a write to a part of it that the disk has no room
/// for kills the process with SIGBUS before the first screen is drawn. On a disk that is nearly full, shaders are
/// compiled anew at each start instead.
void SpareTheShaderCacheOnAFullDisk()
{
    constexpr std::uint64_t roomForTheIndex = 16 * 1024 * 1024;
    QString folder = ShaderCacheFolder();
    while (!QFileInfo::exists(folder) && folder != QFileInfo(folder).path())
        folder = QFileInfo(folder).path();
    struct statvfs disk{};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return;
    if (static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize >= roomForTheIndex)
        return;
    for (const char* variable : {"MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE"}) {
        if (!qEnvironmentVariableIsSet(variable))
            qputenv(variable, "true");
    }
}

int Play()
{
    const DeviceSetup device{
        .dataFolder = Installation::DataFolder(appName),
        .contentFolder = Installation::ContentFolder(appName),
        .profile = Installation::Profile(appName),
        .opensUrls = true,
        .playsSound = true,
    };
    QGuiApplication::setWindowIcon(QIcon(device.contentFolder + "/Pictures/Brand/app-icon.svg"));

    DesktopPhone phone(device);
    Log::Written.Subscribe(&phone, PrintFault);
    Log::Written.Subscribe(&phone, EndAtOnceWithoutDisplay);
    Log::CaptureQtMessages();
    try {
        Vorlane::Launch();
    } catch (const LocalStore::DataFolderInUse& inUse) {
        std::cerr << "Yatzy is already running, and only one can use its saved data at a time. " << inUse.what()
                  << '\n';
        Vorlane::SayThatItIsRunning(NativeAlert::CreateLocal()).Forget();
        phone.Run();
        return EXIT_FAILURE;
    }
    return phone.Run();
}

} // namespace

int main(int argc, char** argv)
{
    // Everything runs on the main thread, drawing included.
    qputenv("QSG_RENDER_LOOP", "basic");
    SpareTheShaderCacheOnAFullDisk();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(appName);
    QGuiApplication::setApplicationDisplayName("Yatzy");
    QGuiApplication::setDesktopFileName(appName);

    try {
        return Play();
    } catch (const std::exception& error) {
        std::cerr << "Yatzy cannot start: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
