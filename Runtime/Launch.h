#pragma once

#include <QString>

#include <map>

namespace Vorlane {

/// Starts the app on a running engine and device. `remoteConfig` is laid over the shipped remote-config defaults.
/// Throws `SettingsError` when a settings asset is missing or malformed, and `LocalStore::DataFolderInUse`, having
/// changed nothing, when another run of the app uses the same data folder.
void Launch(const std::map<QString, QString>& remoteConfig = {});

} // namespace Vorlane
