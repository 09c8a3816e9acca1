#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// What a tutorial teaches. The member names are stored in the file "Tutorial".
NAMED_ENUM(TutorialFeature, GAMEPLAY);

} // namespace Vorlane
