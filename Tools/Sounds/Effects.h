#pragma once

#include "Tools/Sounds/Sound.h"

/// The sound effects: short, wooden and quiet, since a player hears each of them hundreds of times.
namespace Sounds {

Sound ButtonClick();
Sound CombinationSelect();
Sound DiceRoll();
Sound DiceSelect();
Sound Loading();

} // namespace Sounds
