#pragma once

#include "Runtime/Misc/Utilities/SemanticVersion.h"

/// The versions of the running app and of the framework under it.
namespace Vorlane::Versioning {

SemanticVersion AppVersion();
SemanticVersion SDKVersion();

QString GetAppVersion();
/// "0" when the app ships without one.
QString GetBuildNumber();
QString GetSDKVersion();

} // namespace Vorlane::Versioning
