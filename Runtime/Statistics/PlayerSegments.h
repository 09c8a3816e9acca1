#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// How long the player has been with the app.
NAMED_ENUM(KTR_Lifecycle, Install, New_User, User_New, User_M1, User_Retained, User_Resurrected);

/// How much the player has played lately.
NAMED_ENUM(KTR_Engagement, Not_Engaged, Engaged, Engaged_High, Engaged_Low, Disengaged);

} // namespace Vorlane
