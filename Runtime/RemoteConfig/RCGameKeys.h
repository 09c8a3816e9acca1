#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

// clang-format off
/// The game's remote-configuration keys. A member's name is the key; each reader brings its own fallback.
NAMED_ENUM(RCGameKeys,
    RCG_UNDO_TIMER,
    RCG_EXTRA_YATZY,
    RCG_EXTRA_YATZY_POINTS,
    RCG_EXTRA_ROLL_PER_TURN,
    RCG_TUTORIAL_GAMEPLAY_INTRO_SKIP_TYPE,
    RCG_TUTORIAL_END_HOME_REDIRECT,
    RCG_EXTRA_YATZY_CHANCES_3DICE,
    RCG_EXTRA_YATZY_CHANCES_4DICE,
    RCG_AI_MAX_EXTRAROLL_DELTA,
    RCG_AI_MAX_EXTRAROLL_TOTAL,
    RCG_AI_EXTRAROLL_PROBABILITY_PERCENT,
    RCG_AI_ROLL_PROBABILITY_FACTOR,
    RCG_PLAYER_ROLL_PROBABILITY_FACTOR,
    RCG_ENDGAME_FREEDICE_PROMO_PROBABILITY,
    RCG_ENDGAME_FREEDICE_PROMO_AMOUNT);
// clang-format on

} // namespace Vorlane
