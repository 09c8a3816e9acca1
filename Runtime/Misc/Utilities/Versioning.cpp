/*
 * Gathers the version texts from their three sources, a build-time constant, a text asset and the
 * project settings, and parses them on request. The parsed versions are built anew on each call,
 * so a malformed text is logged each time.
 */
#include "Runtime/Misc/Utilities/Versioning.h"

#include "Platform/Engine/PerRun.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/SettingsAssets.h"

namespace Vorlane::Versioning {
namespace {

// Held through `PerRun`, so that the asset is not read again for every version asked for.
struct BuildNumber {
    QString text = SettingsAssets::ReadText("AppBuildNumber.txt").value_or("0").trimmed();
};

} // namespace

SemanticVersion AppVersion()
{
    return SemanticVersion(GetAppVersion(), GetBuildNumber());
}

SemanticVersion SDKVersion()
{
    return SemanticVersion(GetSDKVersion());
}

QString GetAppVersion()
{
    return APP_VERSION;
}

QString GetBuildNumber()
{
    return PerRun<BuildNumber>().text;
}

QString GetSDKVersion()
{
    return ProjectSettings::Instance().sdkVersion;
}

} // namespace Vorlane::Versioning
