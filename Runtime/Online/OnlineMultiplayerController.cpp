/*
 * Runs the simulated search for an opponent and keeps an online game covered while the connection
 * is down. `LaunchMultiplayerMatchmaking` shows a screen and awaits `FindOpponent`, whose outcome
 * is passed on through `opponentProfile`. A disconnect during the search destroys the screen and
 * cancels the wait; the suspended launch notices this by testing its own `Ref`. In an online game,
 * scene changes attach and detach the connection handlers, and `gameIsOffline` tells a suspended
 * handler whether its windows are still wanted.
 */
#include "Runtime/Online/OnlineMultiplayerController.h"

#include "Platform/Engine/Random.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Animation/AnimationController.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Online/OnlineMultiplayerSettings.h"
#include "Runtime/Online/OnlineStatusController.h"
#include "Runtime/Online/UI/OnlineMultiplayerMatchmakingScreen.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowPopup.h"

namespace Vorlane::OnlineMultiplayer {
namespace {

using Window = Ref<Vorlane::UI::VL_ModalWindowPopup>;

// The order of the two values does not matter, so {10, 2} waits from 2 to 10 seconds, and values
// after the second are ignored. This is no coroutine, so a list that is too short throws at the
// call itself, not at `co_await`.
Task<> WaitBetween(const std::vector<double>& seconds)
{
    if (seconds.size() < 2)
        throw std::invalid_argument("A duration needs its least and its most seconds");
    const auto [least, most] = std::minmax(seconds[0], seconds[1]);
    return WaitSeconds(Random::Range(least, most));
}

// `window` is filled before the wait, so a second call meanwhile finds it and returns at once. The
// lambda keeps its own copy, so the wait does not depend on the caller's reference, which
// `Dismiss` may clear.
Task<> ShowOnce(Window& window, const QString& templateName)
{
    if (window)
        return Completed();
    window = Vorlane::UI::ModalManager::ShowCustomPopup<Vorlane::UI::VL_ModalWindowPopup>(templateName);
    return WaitWhile([window] { return window && window->IsShowing(); });
}

void Dismiss(Window& window)
{
    // The reference is emptied before hiding, so `ShowOnce` can already open a new window while
    // the old one leaves.
    if (const Window leaving = std::exchange(window, nullptr))
        leaving->Hide();
}

} // namespace

const OnlineMultiplayerSettings& OnlineMultiplayerController::Settings()
{
    return OnlineMultiplayerSettings::instance();
}

void OnlineMultiplayerController::SetOpponentProfile(std::optional<PlayerProfile> profile)
{
    instance().opponentProfile = std::move(profile);
}

Task<> OnlineMultiplayerController::SetupInternal()
{
    config = RemoteConfigController::GetRCValueForObject(RCVorlaneInternal::RCVL_ONLINE_MULTIPLAYER_CONFIG,
                                                         OnlineMultiplayerConfig{}, JsonCollections::Replace);
    co_return;
}

Task<> OnlineMultiplayerController::InitializeInternal()
{
    SceneController::SceneChanged.Subscribe(this, &OnlineMultiplayerController::OnSceneChanged);
    co_return;
}

Task<> OnlineMultiplayerController::LaunchMultiplayerMatchmaking(GameModeConfig /*gameMode*/)
{
    OnlineMultiplayerController& self = instance();
    self.matchmakingAnimation = Instantiate<UI::OnlineMultiplayerMatchmakingScreen>(
        Settings().MatchmakingScreen, Animations::AnimationController::AnimationRoot());
    // A later search or `RemoveMatchmakingScreen` changes the member, while this copy still tells
    // whether this launch's own screen exists.
    const Ref<UI::OnlineMultiplayerMatchmakingScreen> screen = self.matchmakingAnimation;
    screen->ShowSearch();
    co_await screen->FadeIn();

    // The screen owns the subscription: the game's own listeners of the service may be there as well.
    OnlineStatusController::Disconnected.Subscribe(screen.data(), &OnDisconnectedDuringMatchmaking);
    co_await FindOpponent();
    // A lost connection has taken the screen away already.
    if (!screen)
        co_return;
    OnlineStatusController::Disconnected.Unsubscribe(screen);
    if (const std::optional<PlayerProfile>& opponent = OpponentProfile()) {
        co_await screen->ShowMatchmakingAnimation(*opponent);
        if (screen)
            SceneController::SceneLoaded.Subscribe(screen.data(), [screen] { Destroy(screen->node()); });
    } else {
        RemoveMatchmakingScreen();
    }
}

void OnlineMultiplayerController::RemoveMatchmakingScreen()
{
    if (const Ref<UI::OnlineMultiplayerMatchmakingScreen> screen =
            std::exchange(instance().matchmakingAnimation, nullptr))
        Destroy(screen->node());
}

Task<> OnlineMultiplayerController::FindOpponent()
{
    OnlineMultiplayerController& self = instance();
    // Cleared first, so that a cancelled or failed search does not leave the previous opponent
    // behind.
    self.opponentProfile.reset();
    try {
        PlayerProfile candidate = PlayerProfile::GetRandomFakeProfile();
        self.search = WaitBetween(self.config.MatchmakingDuration);
        // The candidate is drawn before the wait but stored after it, once the search has run to
        // its end; `StopMatchmaking` cancels the wait, and then no opponent is set.
        if (co_await Settled(self.search)) {
            self.opponentProfile = std::move(candidate);
            self.Log("Opponent profile found.");
        } else {
            self.Log("Matchmaking Cancelled");
        }
    } catch (const std::exception& failure) {
        self.LogException(failure);
    }
}

void OnlineMultiplayerController::StopMatchmaking()
{
    if (const Task<> search = instance().search; search.IsRunning()) {
        instance().Log("Abort Matchmaking routine");
        search.Cancel();
    }
}

void OnlineMultiplayerController::OnDisconnectedDuringMatchmaking()
{
    // The screen goes first, so that the launch finds none when the cancelled search lets it
    // continue, and ends there.
    RemoveMatchmakingScreen();
    StopMatchmaking();
    ShowDisconnectedPopup().Forget();
}

void OnlineMultiplayerController::OnSceneChanged(GameScene previous, GameScene current)
{
    const std::optional<GameInfo>& game = GameflowController::CurrentGameInfo();
    const bool online = game && game->GameModeType == GameStartedType::Online;
    // Leaving is handled before entering, so a change from `GamePlay` to `GamePlay` drops the old
    // subscriptions before it adds new ones.
    if (previous == GameScene::GamePlay && online)
        OnOnlineGameStopped();
    if (current == GameScene::GamePlay && online)
        OnOnlineGameStarted();
}

void OnlineMultiplayerController::OnOnlineGameStarted()
{
    OnlineStatusController::Disconnected.Subscribe(this, &OnlineMultiplayerController::OnDisconnectedDuringGameplay);
    OnlineStatusController::Reconnected.Subscribe(this, &OnlineMultiplayerController::OnReconnectedDuringGameplay);
    // `Disconnected` is raised on a change, so a game that starts offline needs this direct call.
    if (!OnlineStatusController::StableConnected())
        OnDisconnectedDuringGameplay().Forget();
}

void OnlineMultiplayerController::OnOnlineGameStopped()
{
    OnlineStatusController::Disconnected.Unsubscribe(this);
    OnlineStatusController::Reconnected.Unsubscribe(this);
    gameIsOffline = false;
    HideDiconnectedGameplayBlocker();
}

Task<> OnlineMultiplayerController::OnDisconnectedDuringGameplay()
{
    gameIsOffline = true;
    // The popup of an aborted search would end up below the blocker, so it makes way.
    if (disconnectedPopup && !disconnectedGameplayBlocker)
        co_await std::exchange(disconnectedPopup, nullptr)->HideAsync();
    // The connection may return during a wait, so the flag is read again before each window. The
    // popup follows the blocker in order to lie above it.
    if (gameIsOffline)
        co_await ShowDiconnectedGameplayBlocker();
    if (gameIsOffline)
        co_await ShowDisconnectedPopup();
}

void OnlineMultiplayerController::OnReconnectedDuringGameplay()
{
    // The flag falls before the windows do, so a handler that is still waiting opens no further
    // one.
    gameIsOffline = false;
    HideDisconnectedPopup();
    HideDiconnectedGameplayBlocker();
}

Task<> OnlineMultiplayerController::ShowDisconnectedPopup()
{
    return ShowOnce(instance().disconnectedPopup, Settings().DisconnectedPopup);
}

Task<> OnlineMultiplayerController::ShowDiconnectedGameplayBlocker()
{
    return ShowOnce(instance().disconnectedGameplayBlocker, Settings().DisconnectedGameplayBlocker);
}

void OnlineMultiplayerController::HideDisconnectedPopup()
{
    Dismiss(instance().disconnectedPopup);
}

void OnlineMultiplayerController::HideDiconnectedGameplayBlocker()
{
    Dismiss(instance().disconnectedGameplayBlocker);
}

Task<> OnlineMultiplayerController::WaitForOpponentActionDelayRoutine()
{
    co_await WaitBetween(instance().config.OpponentReactionDelay);
    // The connection is tested after the delay: if it is lost by then, the opponent holds back
    // until it is stable again.
    co_await WaitUntil(&OnlineStatusController::StableConnected);
}

} // namespace Vorlane::OnlineMultiplayer
