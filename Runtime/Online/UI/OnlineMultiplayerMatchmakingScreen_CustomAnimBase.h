#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::OnlineMultiplayer::UI {

/// What a game adds to the versus animation.
class OnlineMultiplayerMatchmakingScreen_CustomAnimBase : public Behaviour {
    Q_OBJECT

public:
    virtual Task<> Animate() = 0;
};

} // namespace Vorlane::OnlineMultiplayer::UI
