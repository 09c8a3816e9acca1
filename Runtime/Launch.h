#pragma once

#include "Platform/Engine/Task.h"

#include <QString>

#include <map>
#include <memory>

namespace Platform {
class NativeAlert;
}

namespace Vorlane {

/// Starts the app on a running engine and device. `remoteConfig` is laid over the shipped remote-config defaults.
/// Throws `SettingsError` when a settings asset is missing or malformed, and `LocalStore::DataFolderInUse`, having
/// changed nothing, when another run of the app uses the same data folder.
void Launch(const std::map<QString, QString>& remoteConfig = {});

/// After a launch refused for another run on the same data: says so in the phone's language, from the packaged texts,
/// since the player's own choice of language is among the data of that run; then asks the app to quit.
Platform::Task<> SayThatItIsRunning(std::unique_ptr<Platform::NativeAlert> alert);

} // namespace Vorlane
