#include "Platform/Device/DesktopPhone.h"
#include "Platform/Device/Installation.h"
#include "Platform/Engine/Log.h"
#include "Runtime/Launch.h"

#include <QGuiApplication>
#include <QIcon>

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
    Vorlane::Launch();
    return phone.Run();
}

} // namespace

int main(int argc, char** argv)
{
    // Everything runs on the main thread, drawing included.
    qputenv("QSG_RENDER_LOOP", "basic");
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
