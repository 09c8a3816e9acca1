#pragma once

#include <QString>

#include <map>

namespace Vorlane {

/// Starts the app on a running engine and device. `remoteConfig` is laid over the shipped remote-config defaults.
void Launch(const std::map<QString, QString>& remoteConfig = {});

} // namespace Vorlane
