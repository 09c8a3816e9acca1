#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// How sharp the pictures of a bundle are. A member's name is the suffix of the bundle's variant.
NAMED_ENUM(ScreenQualityVariant, sd, md, hd);

} // namespace Vorlane
