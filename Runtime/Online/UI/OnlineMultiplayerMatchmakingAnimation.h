#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::OnlineMultiplayer::UI {

/// The two players sweep across the screen in opposite directions, and linger while the emblem pops up between them.
class OnlineMultiplayerMatchmakingAnimation : public Behaviour {
    Q_OBJECT

public:
    Task<> Animate();

private:
    TEMPLATE_REF(Platform::Node, playerAvatarObject)
    TEMPLATE_REF(Platform::Node, opponentAvatarObject)
    TEMPLATE_REF(Platform::Node, playerUsernameObject)
    TEMPLATE_REF(Platform::Node, opponentUsernameObject)
    TEMPLATE_REF(Platform::Node, vsIcon)
    TEMPLATE_REF(Platform::Node, vsInnerCircle)
    TEMPLATE_REF(Platform::Node, vsOuterCircle)

    void AnimateVersusComponents();
};

} // namespace Vorlane::OnlineMultiplayer::UI
