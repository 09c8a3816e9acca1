#pragma once

#include "Platform/Data/EnumNames.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Game/GameInfo.h"
#include "Runtime/Namespaces.h"

#include <functional>
#include <optional>

namespace Vorlane {

/// What becomes of a saved game of the mode that is started: it is dropped, continued, or the player is asked.
NAMED_ENUM(ContinuePolicy, FORCE_NEW_GAME, AUTO, POPUP);

/// The one way to start or continue a game, and the place to which the running game reports its life.
class GameflowController {
public:
    /// In place of a mode's index: the mode played last, else one with a saved game, else the default mode.
    static constexpr int anyMode = -1;

    /// Another game is about to take the place of the running one, which stays on screen during any interstitial.
    static inline Event<> GameStarting;

    /// Without an index, the default mode starts. Ignored while another start is under way.
    static void StartOrContinueGame(ContinuePolicy continuePolicy, std::optional<int> gameModeIndex = std::nullopt);

    /// None until the first start of the run. It outlasts its game.
    static const std::optional<GameInfo>& CurrentGameInfo();

    /// Marks, across runs, whether the current mode has a saved game.
    static void RegisterGameInProgress();
    static void UnregisterGameInProgress();
    /// Marks the current mode before its saved game has landed, for a file whose marker is written after it; the call
    /// that it returns puts the marks back as they were, should the file fail to land.
    [[nodiscard]] static std::function<void()> RegisterGameInProgressAhead();
    /// The first mode that has a saved game, or null.
    static const GameModeConfig* GetAnyGameInProgressConfig();
    /// The mode that was saved last, or null once any game has ended since.
    static const GameModeConfig* GetLastGameModeInProgress();

    /// The reports of the current game. `won` is none when the game has no winner.
    static void OnNewGameStarted(const QString& gameModeName);
    static void OnGameResumed(const QString& gameModeName, int roundId, int score);
    static void OnRoundStarted(const QString& gameModeName, int roundId, int score);
    /// A resumed round was counted when it started, so nothing follows from this report.
    static void OnRoundResumed() {}
    static void OnRoundCompleted(std::optional<bool> won, const QString& gameModeName, int roundId, int score);
    static void OnGamePaused(const QString& gameModeName, int roundId, int score);
    static void OnGameAborted(const QString& gameModeName, std::optional<int> roundId, std::optional<int> score);
    static void OnGameCompleted(const QString& gameModeName, int roundId, int score, int durationSeconds,
                                std::optional<bool> won);

    /// Ends when the round may begin: from the third round of a game on, after an interstitial.
    static Task<> StartNewRound();
    /// The same without waiting. The callback is dropped when `owner` is gone by then.
    static void StartNewRound(QObject* owner, std::function<void()> onNewRoundStarted);
    /// Ends when the game may go on after a round: at once, since only the start of a round brings an interstitial.
    static Task<> RegisterRoundComplete() { return Completed(); }
};

} // namespace Vorlane
