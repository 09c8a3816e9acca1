#pragma once

#include "Platform/Device/Device.h"
#include "Platform/Engine/Engine.h"

/// Where the app lies on this computer.
namespace Platform::Installation {

/// share/games/`appName` beside the executable's folder, as in the build folder and after installing. It is not
/// share/`appName`, which is the data folder as well when the game is installed under ~/.local.
QString ContentFolder(const QString& appName);
/// `appName` under $XDG_DATA_HOME.
QString DataFolder(const QString& appName);
/// The profile in `appName`/device.json under $XDG_CONFIG_HOME, or else the default phone.
DeviceProfile Profile(const QString& appName);

/// The engine that runs on this device.
EngineSetup EngineFor(const DeviceSetup& device);

} // namespace Platform::Installation
