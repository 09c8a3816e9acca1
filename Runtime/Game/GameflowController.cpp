/*
 * Starts or continues games one at a time and passes the running game's reports on to the user
 * statistics and the triggered actions. A start settles the mode, may let the player choose in a
 * popup, then runs as a task that drops an abandoned saved game, replaces the current game,
 * requests an interstitial and enters the gameplay state. Preferences hold one marker for each
 * mode with a saved game, and the name of the marker set last. The code that reads or changes
 * these marks first recovers lost ones. Reports need a game that was started or continued earlier
 * in the run, or they throw.
 */
#include "Runtime/Game/GameflowController.h"

#include "Platform/Device/Preferences.h"
#include "Platform/Engine/PerRun.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/Files/SaveJournal.h"
#include "Runtime/Game/TriggeredActionController.h"
#include "Runtime/Online/OnlineMultiplayerController.h"
#include "Runtime/State/GameplayState.h"
#include "Runtime/State/StateController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/YatzyGame/SavedGameSlot.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace Vorlane {
namespace {

// Both names are stored across runs, so changing either leaves existing markers unread.
constexpr auto GAME_PENDING_MODE_INDEX_PREFIX = "GameModePending";
// Holds a whole marker name, such as GameModePending_3, rather than an index.
constexpr auto lastGameModeKey = "LastGameModeInProgress";
constexpr int roundsWithoutInterstitial = 2;
/// Reported as the round and the score of a saved game that is dropped without being loaded.
constexpr int unknown = -1;

struct Gameflow {
    // Replaced by the next start but not reset when a game ends, so that late reports and a
    // restart still find its mode.
    std::optional<GameInfo> currentGame;
    int roundCount = 0;
    // Kept here so that a second request can see that a start is still under way.
    Task<> start;
};

Gameflow& Flow()
{
    return PerRun<Gameflow>();
}

// The reference is good only until the next start, which replaces the object in place.
const GameInfo& CurrentGame()
{
    if (!Flow().currentGame)
        throw std::logic_error("No game has been started or continued");
    return *Flow().currentGame;
}

QString GetGameInProgressAlias(int gameModeIndex)
{
    return Format("{0}_{1}", GAME_PENDING_MODE_INDEX_PREFIX, gameModeIndex);
}

void MarkGameInProgress(int gameModeIndex)
{
    const QString alias = GetGameInProgressAlias(gameModeIndex);
    Preferences::SetInt(alias, 1);
    Preferences::SetString(lastGameModeKey, alias);
}

/// Lost preferences take the markers with them, but not the saved games, which would otherwise be offered no more and
/// be overwritten by the next game of their modes. Marks again each mode that has a whole saved game, the one written
/// last as the last in progress. Preferences that are not there at all may have been removed just as well: at a first
/// start there is no saved game to find.
void RecoverLostMarkers()
{
    // Makes the scan happen at most once in a run. The flag is set before the preferences are even
    // asked, so later calls return at once.
    struct Recovery {
        bool done = false;
    };
    if (std::exchange(PerRun<Recovery>().done, true) || !(Preferences::WereLost() || Preferences::WereAbsent()))
        return;

    std::vector<std::pair<QDateTime, int>> saved;
    for (const GameModeConfig& mode : GameModeSettings::instance().GameModes) {
        // Online games are always started anew, so there is nothing to offer again.
        if (mode.Type == GameStartedType::Online)
            continue;
        if (const std::optional<QDateTime> writtenAt = Yatzy::SavedGameSlot::FindSavedGame(mode))
            saved.emplace_back(*writtenAt, mode.Index);
    }
    // Pairs sort by time, then by index. With mode 0 written at 10:00 and mode 2 at 09:00, mode 2
    // is marked first and mode 0 second, which leaves GameModePending_0 as the last in progress.
    std::ranges::sort(saved);
    for (const int index : saved | std::views::values) {
        Debug::LogWarning(Format("The saved game of mode {0} is found again from its file", index));
        MarkGameInProgress(index);
    }
}

// Only the value 1 counts as marked; a cleared mode keeps its key with 0.
bool IsGameInProgress(int gameModeIndex)
{
    RecoverLostMarkers();
    return Preferences::GetInt(GetGameInProgressAlias(gameModeIndex)) == 1;
}

void ClearGameInProgress(int gameModeIndex)
{
    RecoverLostMarkers();
    Preferences::SetInt(GetGameInProgressAlias(gameModeIndex), 0);
    // Goes whichever mode it named, so the end of any game leaves no last mode until the next one
    // is marked.
    Preferences::DeleteKey(lastGameModeKey);
    // The file goes only once the cleared marker is on disk, so that neither a kill nor a full disk leaves a marker
    // whose game is gone. At the end of a game the marker lands together with what the game earned.
    SaveJournal::instance().SaveTogetherOrLog([&] {
        SaveJournal::instance().StorePreferences();
        // For an index that is not in the table only the marker is cleared.
        if (const GameModeConfig* mode = GameModeSettings::instance().GetGameMode(gameModeIndex))
            Yatzy::SavedGameSlot::Forget(*mode);
    });
}

// Takes the first match in the order of the table and returns a pointer into that table, or null.
const GameModeConfig* FindMode(std::predicate<int> auto matchesIndex)
{
    const auto& modes = GameModeSettings::instance().GameModes;
    const auto found = std::ranges::find_if(modes, matchesIndex, &GameModeConfig::Index);
    return found != modes.end() ? &*found : nullptr;
}

// An index that the table lacks, such as anyMode, falls back to the mode of the run's current
// game. Only when no game was started in this run are the markers searched. If that yields no mode
// either, the default one is used, so the result always refers to a mode.
const GameModeConfig& GetGameModeConfig(std::optional<int> gameModeIndex)
{
    const auto& settings = GameModeSettings::instance();
    if (!gameModeIndex)
        return settings.DefaultMode();

    const auto* mode = settings.GetGameMode(*gameModeIndex);
    if (!mode) {
        const auto& lastGame = Flow().currentGame;
        mode =
            lastGame ? settings.GetGameMode(lastGame->GameModeIndex) : GameflowController::GetAnyGameInProgressConfig();
    }
    return mode ? *mode : settings.DefaultMode();
}

// Takes the mode by value: the coroutine outlives the call, and its copy stays valid across the
// waits.
Task<> RunStart(GameModeConfig gameMode, bool continueGame)
{
    // Raised before anything changes, so listeners still find the old game in CurrentGameInfo.
    GameflowController::GameStarting.Raise();
    // Starting afresh over a saved game counts as aborting it. Its marker and file go before the
    // new game can set its own.
    if (!continueGame && IsGameInProgress(gameMode.Index)) {
        ClearGameInProgress(gameMode.Index);
        UserData::userStats().GameAborted(gameMode.Type, gameMode.Name, unknown, unknown);
    }
    Flow().currentGame.emplace(gameMode, continueGame);

    co_await Ads::AdController::RequestInterstitial(Ads::InterstitialPlacement::N_I2);
    if (!continueGame && gameMode.Type == GameStartedType::Online)
        co_await OnlineMultiplayer::OnlineMultiplayerController::LaunchMultiplayerMatchmaking(gameMode);

    co_await StateController::SetState<GameplayState>(true);
    // Comes last, so that the actions for this location fire only after the change to the gameplay
    // state has been awaited.
    TriggeredActionController::Trigger(continueGame ? TriggerLocation::GAME_CONTINUE : TriggerLocation::GAME_START);
}

void StartOrContinueGameInternal(const GameModeConfig& gameMode, bool continueGame)
{
    // Asked again because the popup is handed this function and may call it later, when another
    // start is already running.
    if (Flow().start.IsRunning())
        return;
    Flow().start = RunStart(gameMode, continueGame);
    Flow().start.Forget();
}

Task<> StartRoundThen([[maybe_unused]] QObject* owner, std::function<void()> onNewRoundStarted)
{
    co_await GameflowController::StartNewRound();
    onNewRoundStarted();
}

} // namespace

void GameflowController::StartOrContinueGame(ContinuePolicy continuePolicy, std::optional<int> gameModeIndex)
{
    if (Flow().start.IsRunning())
        return;

    const auto& gameMode = GetGameModeConfig(gameModeIndex);
    if (gameMode.Type == GameStartedType::Online)
        continuePolicy = ContinuePolicy::FORCE_NEW_GAME;
    Debug::LogFormat("StartOrContinueGame : ContinuePolicy({0}) - GameMode('{1}' index[{2}])", continuePolicy,
                     gameMode.Name, gameMode.Index);

    // An online mode never gets here with a policy that continues, so its marker is not consulted.
    const bool canContinue = continuePolicy != ContinuePolicy::FORCE_NEW_GAME && IsGameInProgress(gameMode.Index);
    // In a game with a single mode POPUP acts like AUTO. The same holds when the request for the
    // popup returns false: the game then starts directly, continued if it can be.
    const bool playerChooses =
        continuePolicy == ContinuePolicy::POPUP && !GameModeSettings::instance().IsSingleModeGame() &&
        UI::ModalManager::RequestGamePromptPopup(gameMode, StartOrContinueGameInternal, canContinue);
    if (!playerChooses)
        StartOrContinueGameInternal(gameMode, canContinue);
}

const std::optional<GameInfo>& GameflowController::CurrentGameInfo()
{
    return Flow().currentGame;
}

void GameflowController::RegisterGameInProgress()
{
    RecoverLostMarkers();
    MarkGameInProgress(CurrentGame().GameModeIndex);
}

std::function<void()> GameflowController::RegisterGameInProgressAhead()
{
    // Must come before the values are read below, or the returned call would put back the loss
    // instead of the recovered marks.
    RecoverLostMarkers();
    const QString alias = GetGameInProgressAlias(CurrentGame().GameModeIndex);
    const auto restore = [](const QString& key, std::optional<QString> value) {
        if (value)
            Preferences::SetString(key, *value);
        else
            Preferences::DeleteKey(key);
    };
    const auto valueOf = [](const QString& key) {
        return Preferences::HasKey(key) ? std::optional(Preferences::GetString(key)) : std::nullopt;
    };
    // Captures by value, since it runs after this function has returned, and keeps the alias, so
    // it restores this mode even if another game has become current. A missing key is told apart
    // from a stored 0: at a mode's first save the key is deleted again, not set to 0.
    std::function<void()> unmark = [restore, alias, wasMarked = Preferences::HasKey(alias),
                                    marked = Preferences::GetInt(alias), last = valueOf(lastGameModeKey)] {
        if (wasMarked)
            Preferences::SetInt(alias, marked);
        else
            Preferences::DeleteKey(alias);
        restore(lastGameModeKey, last);
    };
    MarkGameInProgress(CurrentGame().GameModeIndex);
    return unmark;
}

void GameflowController::UnregisterGameInProgress()
{
    ClearGameInProgress(CurrentGame().GameModeIndex);
}

const GameModeConfig* GameflowController::GetAnyGameInProgressConfig()
{
    return FindMode(IsGameInProgress);
}

const GameModeConfig* GameflowController::GetLastGameModeInProgress()
{
    RecoverLostMarkers();
    const QString alias = Preferences::GetString(lastGameModeKey);
    // Compares whole marker names instead of parsing an index, so a name that fits no mode in the
    // table simply gives null.
    return FindMode([&](int index) { return GetGameInProgressAlias(index) == alias; });
}

void GameflowController::OnNewGameStarted(const QString& gameModeName)
{
    Flow().roundCount = 0;
    UserData::userStats().NewGameStarted(CurrentGame().GameModeType, gameModeName);
}

void GameflowController::OnGameResumed(const QString& gameModeName, int roundId, int score)
{
    UserData::userStats().GameResumed(CurrentGame().GameModeType, gameModeName, roundId, score);
}

void GameflowController::OnRoundStarted(const QString& gameModeName, int roundId, int score)
{
    UserData::userStats().RoundStarted(CurrentGame().GameModeType, gameModeName, roundId, score);
}

void GameflowController::OnRoundCompleted(std::optional<bool> won, const QString& gameModeName, int roundId, int score)
{
    // Reported before the trigger, so an action at the end of the round finds the statistics
    // already told of it.
    UserData::userStats().RoundCompleted(CurrentGame().GameModeType, gameModeName, roundId, score, won);
    TriggeredActionController::Trigger(TriggerLocation::ROUND_END);
}

// Leaves the marker alone, so a paused game can still be continued.
void GameflowController::OnGamePaused(const QString& gameModeName, int roundId, int score)
{
    UserData::userStats().GamePaused(CurrentGame().GameModeType, gameModeName, roundId, score);
}

void GameflowController::OnGameAborted(const QString& gameModeName, std::optional<int> roundId,
                                       std::optional<int> score)
{
    // Clears only the marker and the file. The current game stays set, which the report below
    // relies on.
    UnregisterGameInProgress();
    UserData::userStats().GameAborted(CurrentGame().GameModeType, gameModeName, roundId, score);
}

void GameflowController::OnGameCompleted(const QString& gameModeName, int roundId, int score, int durationSeconds,
                                         std::optional<bool> won)
{
    UnregisterGameInProgress();
    const GameInfo& game = CurrentGame();
    UserData::userStats().GameCompleted(game.GameModeType, gameModeName, roundId, score, durationSeconds,
                                        game.GameModeIndex, won);
}

Task<> GameflowController::StartNewRound()
{
    // The count is compared before it is raised: after OnNewGameStarted the first two rounds see 0
    // and 1 and pass, while the third sees 2 and waits for an interstitial, as does each later
    // one.
    if (Flow().roundCount++ >= roundsWithoutInterstitial)
        co_await Ads::AdController::RequestInterstitial(Ads::InterstitialPlacement::N_I4);
    TriggeredActionController::Trigger(TriggerLocation::ROUND_START);
}

// The callback is moved into the coroutine, which calls it after the ROUND_START actions have
// fired.
void GameflowController::StartNewRound(QObject* owner, std::function<void()> onNewRoundStarted)
{
    StartRoundThen(owner, std::move(onNewRoundStarted)).Forget();
}

} // namespace Vorlane
