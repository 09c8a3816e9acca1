#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// The kind of a game mode.
NAMED_ENUM(GameStartedType, Solo, VsLocal, VsRobot, Online);

} // namespace Vorlane
