#pragma once

#include "Tools/Sounds/Sound.h"

/// The background music: slow and sparse, to stay behind the game.
namespace Sounds {

// The "Lounge" playlist, on an electric piano and a vibraphone.
Sound CornerTable();
Sound LastOrders();

// The "Meadow" playlist, waltzes on a harp and a music box.
Sound Clover();
Sound SlowRiver();

} // namespace Sounds
