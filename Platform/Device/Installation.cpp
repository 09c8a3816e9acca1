#include "Platform/Device/Installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace Platform::Installation {

QString ContentFolder(const QString& appName)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/games/" + appName);
}

QString DataFolder(const QString& appName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' + appName;
}

DeviceProfile Profile(const QString& appName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + appName;
    const QString path = folder + "/device.json";
    if (QFile::exists(path))
        return DeviceProfile::Load(path);

    DeviceProfile profile;
    if (const QLocale desktop = QLocale::system(); desktop.language() != QLocale::C)
        profile.locale = desktop.name();
    return profile;
}

EngineSetup EngineFor(const DeviceSetup& device)
{
    const DeviceProfile& profile = device.profile;
    const ScreenMetrics screen{
        .pixels = {profile.PixelWidth(), profile.PixelHeight()},
        .dpi = profile.dpi,
        .unsafePixels = QMargins(0, profile.safeTop, 0, profile.safeBottom) * profile.PixelsPerPoint(),
    };
    return {.screen = screen, .contentFolder = device.contentFolder};
}

} // namespace Platform::Installation
