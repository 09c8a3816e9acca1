/*
 * Builds the settings root by reading four references into its members; a reference that cannot be
 * loaded throws out of the constructor. `Instance` hands the object out through `PerRun`.
 */
#include "Runtime/Misc/ProjectSettings.h"

#include "Platform/Engine/PerRun.h"
#include "Runtime/Misc/SettingsAssets.h"

#include <QRegularExpression>

namespace Vorlane {

// A file that holds "\n1.2\n" gives "1.2": line breaks go at both ends, while inner ones stay.
ProjectSettings::ProjectSettings()
    : sdkVersion(
          SettingsAssets::ReadText("SDKVersion.txt").value_or("").remove(QRegularExpression(R"(^[\r\n]+|[\r\n]+$)")))
{
    SettingsAssets::Read("gameOptions", Slot::Of(gameOptions));
    SettingsAssets::Read("appOptions", Slot::Of(appOptions));
    SettingsAssets::Read("remoteConfigDefault", Slot::Of(remoteConfigDefault.parameters));
    SettingsAssets::Read("debugRemoteConfigOverrides", Slot::Of(debugRemoteConfigOverrides.parameters));
}

ProjectSettings& ProjectSettings::Instance()
{
    return PerRun<ProjectSettings>();
}

} // namespace Vorlane
