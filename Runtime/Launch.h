#pragma once

#include <QString>

#include <map>

namespace Vorlane {

/// Starts the app on a running engine and device. `remoteConfig` is laid over the shipped remote-config defaults.
/// Throws `SettingsError` when a settings asset is missing or malformed.
void Launch(const std::map<QString, QString>& remoteConfig = {});

} // namespace Vorlane
