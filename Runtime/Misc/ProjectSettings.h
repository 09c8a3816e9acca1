#pragma once

#include "Runtime/Game/GameOptions.h"
#include "Runtime/RemoteConfig/RemoteConfigDictionary.h"

namespace Vorlane {

/// The root of the settings. It holds the assets whose class has two instances; every other asset is reached through
/// its own class (see `VorlaneSettingsBase`).
struct ProjectSettings {
    /// Throws `SettingsError`.
    ProjectSettings();
    static ProjectSettings& Instance();

    GameOptionsSettings gameOptions;
    GameOptionsSettings appOptions;
    /// Replaces the built-in defaults.
    RemoteConfigDictionary remoteConfigDefault;
    /// Wins over every other value while debug mode is on.
    RemoteConfigDictionary debugRemoteConfigOverrides;
    /// The framework's version; empty when it is not shipped.
    QString sdkVersion;
};

} // namespace Vorlane
