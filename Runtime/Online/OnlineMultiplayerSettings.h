/*
 * Holds the template names by which `OnlineMultiplayerController` shows its search screen and its
 * two connection windows.
 */
#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

namespace Vorlane::OnlineMultiplayer {

/// The names of the online mode's templates.
struct OnlineMultiplayerSettings : VorlaneSettingsBase<OnlineMultiplayerSettings> {
    static constexpr auto reference = "onlineMultiplayerSettings";

    QString MatchmakingScreen;
    QString DisconnectedPopup;
    // Opened before the popup, which lies above it.
    QString DisconnectedGameplayBlocker;

    RECORD_FIELDS(MatchmakingScreen, DisconnectedPopup, DisconnectedGameplayBlocker)
};

} // namespace Vorlane::OnlineMultiplayer
