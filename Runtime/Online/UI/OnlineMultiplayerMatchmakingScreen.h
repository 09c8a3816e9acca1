/*
 * Declares the screen that a matchmaking flow steers from outside: it shows the search, fades, and
 * presents the opponent it is handed, but does no searching itself.
 */
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Online/PlayerProfile.h"

#include <QColor>

namespace Platform {
// Declared only; the .cpp file includes the full types.
class Label;
class Panel;
} // namespace Platform

namespace Vorlane {
class ImageAB;
}

namespace Vorlane::OnlineMultiplayer::UI {

class OnlineMultiplayerMatchmakingAnimation;
class OnlineMultiplayerMatchmakingScreen_CustomAnimBase;

/// Covers the screen during the search for an opponent, and then introduces the two players. It starts transparent.
class OnlineMultiplayerMatchmakingScreen : public Behaviour {
    Q_OBJECT

public:
    // Switches the panels and starts the icon, but leaves the opacity alone: nothing is seen until
    // FadeIn has run.
    void ShowSearch();
    // Hides the bottom ad banner before the fade starts.
    Task<> FadeIn();
    // Finishes when the screen is transparent; the panels keep their state.
    Task<> FadeOut();
    // Ends the search phase, and finishes when the built-in animation and the optional custom one
    // are both over.
    Task<> ShowMatchmakingAnimation(PlayerProfile opponentProfile);
    // Fills in both players, the local one from the stored profile. ShowMatchmakingAnimation calls
    // it; it changes no panel's visibility.
    void SetPlayerData(const PlayerProfile& opponentProfile);

protected:
    void OnCreated() override;

private:
    /// The background, and its two colours.
    TEMPLATE_REF(Platform::Panel, gradient)
    TEMPLATE_VALUE(QColor, gradient1)
    TEMPLATE_VALUE(QColor, gradient2)
    TEMPLATE_REF(Platform::Node, searchPanel)
    TEMPLATE_REF(Platform::Node, seachAnimatedIcon)
    TEMPLATE_VALUE(double, iconRotateDuration, 1)
    TEMPLATE_VALUE(double, iconRotateDelay, 0.5)

    TEMPLATE_REF(Platform::Node, matchmakingPanel)
    TEMPLATE_REF(Platform::Label, playerUsernameLabel)
    TEMPLATE_REF(Platform::Label, opponentUsernameLabel)
    TEMPLATE_REF(Platform::Label, playerLevel)
    TEMPLATE_REF(Platform::Label, opponentLevel)
    TEMPLATE_REF(Vorlane::ImageAB, playerAvatar)
    TEMPLATE_REF(Vorlane::ImageAB, opponentAvatar)
    TEMPLATE_REF(Vorlane::OnlineMultiplayer::UI::OnlineMultiplayerMatchmakingAnimation, matchmakingAnimation)
    /// Optional.
    TEMPLATE_REF(Vorlane::OnlineMultiplayer::UI::OnlineMultiplayerMatchmakingScreen_CustomAnimBase,
                 customMatchmakingAnimation)

    Task<> AnimIconRotateRecursive();
};

} // namespace Vorlane::OnlineMultiplayer::UI
