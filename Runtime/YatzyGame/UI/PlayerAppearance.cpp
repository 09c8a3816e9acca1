/*
 * Gives the board one source for player colours and for the online opponent's name, so that its
 * views agree.
 */
#include "Runtime/YatzyGame/UI/PlayerAppearance.h"

#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Misc/ColorPalette.h"
#include "Runtime/Online/OnlineMultiplayerController.h"

namespace Yatzy::UI {

QColor PlayerColor(bool isMainPlayer)
{
    return ColorPalette::instance().GetColor(isMainPlayer ? VL_Color::secondary : VL_Color::tertiary);
}

QString OnlineOpponentName()
{
    const auto& opponent = OnlineMultiplayer::OnlineMultiplayerController::OpponentProfile();
    // Without a profile the name is a localized text, so callers need no check of their own.
    return opponent ? opponent->Username : LocalizationController::GetString("GM_GamePlay_PlayerName_Unknown");
}

} // namespace Yatzy::UI
