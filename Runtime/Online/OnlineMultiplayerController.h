#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/Misc/GameModeSettings.h"

namespace Vorlane::OnlineMultiplayer {

/// The online mode and its simulated opponent.
class OnlineMultiplayerController : public BaseService<OnlineMultiplayerController> {
public:
    /// Ends when the search for an opponent is over.
    static Task<> LaunchMultiplayerMatchmaking(GameModeConfig /*gameMode*/) { return Completed(); }
};

} // namespace Vorlane::OnlineMultiplayer
