/*
 * Sets the popup pulsing and ties its leave button to the way back to the home screen, both once,
 * when the behaviour starts.
 */
#include "Runtime/Online/UI/OnlineMultiplayerDisconnectedGameplayBlocker.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Runtime/Home/HomeController.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowPopup.h"

namespace Vorlane::OnlineMultiplayer::UI {

TEMPLATE_TYPE(OnlineMultiplayerDisconnectedGameplayBlocker);

void OnlineMultiplayerDisconnectedGameplayBlocker::OnStart()
{
    constexpr double faintestAlpha = 0.2;
    constexpr double fadeSeconds = 1;
    // Swings between the popup's present alpha and 0.2, one second each way.
    Tween::Alpha(popup->innerParent, faintestAlpha, fadeSeconds).PingPong();
    btnLeaveGame->Clicked.Subscribe(this, &Home::HomeController::GoBackToHome);
}

} // namespace Vorlane::OnlineMultiplayer::UI

#include "moc_OnlineMultiplayerDisconnectedGameplayBlocker.cpp"
