/*
 * Shows the loading scene, waits a limited time for an app-open ad, and then picks the next stop.
 * `Load` runs these steps in order, while an event handler sets `appOpenReceived`, the flag that
 * ends the wait early. A tutorial that starts takes precedence over both home and a game.
 */
#include "Runtime/State/LoadingState.h"

#include "Platform/Device/AudioClip.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/Audio/AudioController.h"
#include "Runtime/Common.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Home/HomeController.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/State/HomeState.h"
#include "Runtime/Tutorial/TutorialController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane {
namespace {

constexpr double defaultAppOpenTimeout = 3;
/// Whatever is configured, since the ad may never come.
constexpr double longestAppOpenTimeout = 30;

/// A task of its own, so that a missing sound is logged and does not keep the player on the loading screen.
Task<> PlayLoadingSound()
{
    co_await Audio::AudioController::PlayOneShot(AudioClip::Load(GameSettings::instance().LoadingScreenSFX));
}

bool WasAwayBriefly()
{
    const double minutesAway =
        Common::MinutesDifference(UserData::userStats().previousAppActive_UTC, DateTime::UtcNow());
    // The comparison is strict: with a threshold of 5, 4 minutes away is brief and 5 is not. At
    // the default of 0, an absence of 0 minutes does not count as brief either.
    return minutesAway <
           RemoteConfigController::GetRCValueForGeneric(RCVorlaneInternal::RCVL_AUTO_CONTINUE_THRESHOLD_MINUTES, 0);
}

/// A game to play in place of showing the home screen. `mode` none lets the game flow take its default mode.
struct SkipHome {
    std::optional<int> mode;
};

std::optional<SkipHome> GameThatSkipsHome()
{
    // The order matters: a recent unfinished game resumes in its own mode, even when the home
    // screen is enabled.
    if (const auto* pending = GameflowController::GetLastGameModeInProgress(); pending && WasAwayBriefly())
        return SkipHome{pending->Index};
    if (!Home::HomeController::HomeEnabled())
        return SkipHome{};
    if (Home::HomeController::ShouldBypassHome())
        return SkipHome{GameModeSettings::instance().DefaultMode().Index};
    return std::nullopt;
}

} // namespace

void LoadingState::OnEnter()
{
    BaseState::OnEnter();
    // Subscribed before `Load` starts, because the ad may arrive while the scene is still loading.
    // The flag keeps that arrival for the later wait.
    Ads::AdController::AdReceivedEvent.Subscribe(this, [this](Ads::AdType type) {
        if (type == Ads::AdType::AppOpen)
            appOpenReceived = true;
    });
    Load().Forget();
}

void LoadingState::OnExit()
{
    BaseState::OnExit();
    Ads::AdController::AdReceivedEvent.Unsubscribe(this);
}

std::vector<IService*> LoadingState::RequiredServices() const
{
    return {&Audio::AudioController::instance(), &Ads::AdController::instance(), &TutorialController::instance()};
}

Task<> LoadingState::Load()
{
    // The sound and the ad wait begin only after the scene change has ended.
    co_await SceneController::RequestSceneChangeAsync(GameScene::LoadingScreen);
    PlayLoadingSound().Forget();
    co_await TryDisplayAppOpen();
    if (!TutorialController::StartAppInitTutorial())
        MoveToMainState();
}

Task<> LoadingState::TryDisplayAppOpen()
{
    const double timeout = RemoteConfigController::GetRCValueForGeneric(
        RCVorlaneInternal::RCVL_ADS_APPOPEN_COLD_START_TIMEOUT, defaultAppOpenTimeout);
    // A configured 5 gives 5 seconds and 120 gives 30. With 0 or less the deadline has already
    // passed, so only an ad that is already here gets shown.
    const double deadline = Clock::Time() + std::min(timeout, longestAppOpenTimeout);
    co_await WaitUntil([this, deadline] { return appOpenReceived || Clock::Time() >= deadline; });

    if (appOpenReceived)
        co_await Ads::AdController::RequestAppOpenAd(Ads::AppOpenPlacement::N_AO1);
    else
        Debug::Log("AppOpen Cold Start timeout.", this);
}

void LoadingState::MoveToMainState()
{
    VorlaneAdapter::instance().OnMainStateFirstTime();
    // An empty result means that home is shown. A result without a mode still means a game.
    if (const auto game = GameThatSkipsHome())
        GameflowController::StartOrContinueGame(ContinuePolicy::AUTO, game->mode);
    else
        MoveTo<HomeState>();
}

} // namespace Vorlane
