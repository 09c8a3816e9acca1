#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Platform {
class Button;
}

namespace Vorlane::UI {
class VL_ModalWindowPopup;
}

namespace Vorlane::OnlineMultiplayer::UI {

/// Covers the board while an online game has no connection. It pulses, and offers to give the game up.
class OnlineMultiplayerDisconnectedGameplayBlocker : public Behaviour {
    Q_OBJECT

protected:
    void OnStart() override;

private:
    TEMPLATE_REF(Vorlane::UI::VL_ModalWindowPopup, popup)
    TEMPLATE_REF(Platform::Button, btnLeaveGame)
};

} // namespace Vorlane::OnlineMultiplayer::UI
