#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// Where a relative name is looked up: among the packaged assets (in lower case), in the persistent-data folder, as a
/// remote-configuration key whose value is the text, or among the app's resources (without its extension).
NAMED_ENUM(InternalFileLocation, StreamingAssets, PersistentDataPath, RemoteConfigValue, Resources);

} // namespace Vorlane
