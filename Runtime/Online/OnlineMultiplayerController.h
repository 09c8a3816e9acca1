#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/BaseService.h"
#include "Runtime/Misc/GameModeSettings.h"
#include "Runtime/Online/PlayerProfile.h"
#include "Runtime/State/SceneController.h"

#include <optional>
#include <vector>

namespace Vorlane::UI {
class VL_ModalWindowPopup;
}

namespace Vorlane::OnlineMultiplayer {

namespace UI {
class OnlineMultiplayerMatchmakingScreen;
}
struct OnlineMultiplayerSettings;

struct OnlineMultiplayerConfig {
    /// The least and the most seconds.
    std::vector<double> OpponentReactionDelay{0.5, 2};
    std::vector<double> MatchmakingDuration{2, 10};

    /// Obsolete: configurations still carry these, but they have no effect.
    int PlayerDisconnectedTimeout = 10;
    int PlayerFoundNoticeDuration = 4;
    int TurnDuration = 30;
    int TurnTimeoutWarning = 10;
    bool TimerUIActive = true;

    /// Obsolete as well: no turn is timed.
    [[nodiscard]] bool TimerActive() const { return TurnDuration > 0; }

    RECORD_FIELDS(OpponentReactionDelay, MatchmakingDuration, PlayerDisconnectedTimeout, PlayerFoundNoticeDuration,
                  TurnDuration, TurnTimeoutWarning, TimerUIActive)
};

/// The online mode. Nothing goes over the network: the search is a wait, and the opponent a made-up profile that the
/// robot plays for. It still needs a connection, and covers the board while there is none.
class OnlineMultiplayerController : public BaseService<OnlineMultiplayerController> {
public:
    static const OnlineMultiplayerSettings& Settings();

    /// None before the first search, and after one that found nobody.
    static const std::optional<PlayerProfile>& OpponentProfile() { return instance().opponentProfile; }
    static void SetOpponentProfile(std::optional<PlayerProfile> profile);

    /// Shows the search and introduces the opponent; the screen then stays until the next scene has loaded.
    /// Losing the connection ends it early, without an opponent.
    static Task<> LaunchMultiplayerMatchmaking(GameModeConfig gameMode);
    /// The search alone. It never fails: its outcome is `OpponentProfile`.
    static Task<> FindOpponent();
    static void StopMatchmaking();

    /// Each window is there at most once. These end when it is shown.
    static Task<> ShowDisconnectedPopup();
    static Task<> ShowDiconnectedGameplayBlocker();
    static void HideDisconnectedPopup();
    static void HideDiconnectedGameplayBlocker();

    /// The time that a person would take to react, and then until the connection is stable.
    static Task<> WaitForOpponentActionDelayRoutine();

protected:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;

private:
    static void OnDisconnectedDuringMatchmaking();
    static void RemoveMatchmakingScreen();
    void OnSceneChanged(GameScene previous, GameScene current);
    void OnOnlineGameStarted();
    void OnOnlineGameStopped();
    Task<> OnDisconnectedDuringGameplay();
    void OnReconnectedDuringGameplay();

    OnlineMultiplayerConfig config;
    std::optional<PlayerProfile> opponentProfile;
    /// The screen of the current or the last search, while it exists.
    Ref<UI::OnlineMultiplayerMatchmakingScreen> matchmakingAnimation;
    Task<> search;
    bool gameIsOffline = false;
    Ref<Vorlane::UI::VL_ModalWindowPopup> disconnectedPopup;
    Ref<Vorlane::UI::VL_ModalWindowPopup> disconnectedGameplayBlocker;
};

} // namespace Vorlane::OnlineMultiplayer
