#pragma once

#include "Runtime/YatzyGame/YatzyRuleSettings.h"

namespace Yatzy {

/// The rule settings as the remote configuration has them now; a value that is missing or unreadable keeps its
/// default.
YatzyRuleSettings ConfiguredRuleSettings();

/// The one of them that applies when a box is filled rather than when the game is created.
int ConfiguredExtraYatzyPoints();

} // namespace Yatzy
