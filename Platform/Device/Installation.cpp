#include "Platform/Device/Installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace Platform::Installation {
namespace {

/// The folder that the XDG variable names, or else its default under the home folder. A path that is not absolute is
/// ignored, as the XDG rules ask: it would make the folder depend on where the game was started from.
QString BaseFolder(const char* variable, const QString& underHome)
{
    const QString folder = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(folder) ? folder : QDir::homePath() + '/' + underHome;
}

} // namespace

QString ContentFolder(const QString& appName)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/games/" + appName);
}

QString DataFolder(const QString& appName)
{
    return BaseFolder("XDG_DATA_HOME", ".local/share") + '/' + appName;
}

DeviceProfile Profile(const QString& appName)
{
    const QString folder = BaseFolder("XDG_CONFIG_HOME", ".config") + '/' + appName;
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
