#include "Runtime/Audio/AudioController.h"

#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane::Audio {
namespace {

constexpr auto musicOption = "Music";
constexpr auto effectsOption = "SFX";

void Enable(const std::unique_ptr<AudioSource>& source, bool enabled)
{
    if (source)
        source->SetMuted(!enabled);
}

void ApplyOption(const QString& option, const std::unique_ptr<AudioSource>& source)
{
    if (const std::optional<bool> enabled = VorlaneAdapter::TryGetOptionValue<bool>(option))
        Enable(source, *enabled);
}

} // namespace

Task<> AudioController::SetupInternal()
{
    effects = std::make_unique<AudioSource>();
    music = std::make_unique<AudioSource>();
    ApplyOption(effectsOption, effects);
    ApplyOption(musicOption, music);
    return Completed();
}

Task<> AudioController::InitializeInternal()
{
    Button::AnyClicked.Subscribe(this, [this] { clickIsUnanswered = true; });
    SceneController::SceneLoaded.Subscribe(this, &AudioController::OnSceneLoaded);
    Ads::AdController::DisplayFullscreenAdStarted.Subscribe(this, &AudioController::OnAdStarted);
    Ads::AdController::DisplayFullscreenAdFinished.Subscribe(this, &AudioController::OnAdFinished);

    VorlaneAdapter::OnGameOptionModifiedEvent.Subscribe(this, &AudioController::OnGameOptionModifiedEvent);
    return Completed();
}

void AudioController::OnUpdate()
{
    if (std::exchange(clickIsUnanswered, false))
        effects->PlayOneShot(AudioClip::Load("ButtonClick"));
    if (status == PlaylistStatus::Playing && music && !music->IsPlaying())
        PlayNextClip();
}

Task<> AudioController::PlayOneShot(AudioClip audioclip, double volumeScale)
{
    if (!audioclip)
        throw std::invalid_argument("There is no clip to play");
    AudioController& self = instance();
    self.clickIsUnanswered = false;
    if (self.effects)
        self.effects->PlayOneShot(audioclip, volumeScale);
    co_await WaitSeconds(audioclip.Length());
}

void AudioController::ToggleSFXEnabled(bool value)
{
    Enable(instance().effects, value);
}

void AudioController::ToggleMusicEnabled(bool value)
{
    Enable(instance().music, value);
}

void AudioController::ToggleAudioEnabled(bool value)
{
    ToggleSFXEnabled(value);
    ToggleMusicEnabled(value);
}

void AudioController::LoadPlaylist()
{
    AudioController& self = instance();
    if (std::exchange(self.wasPlayingBeforeReload, false))
        StartPlaylist();
}

void AudioController::OnPlaylistABAboutToChange()
{
    wasPlayingBeforeReload = wasPlayingBeforeReload || status == PlaylistStatus::Playing;
    StopPlaylist();
}

void AudioController::StartPlaylist()
{
    instance().status = PlaylistStatus::Playing;
    PlayNextClip();
}

void AudioController::StopPlaylist()
{
    AudioController& self = instance();
    self.status = PlaylistStatus::Idle;
    self.audioClipIndex = -1;
    if (self.music)
        self.music->Stop();
}

void AudioController::PausePlaylist()
{
    AudioController& self = instance();
    self.status = PlaylistStatus::Paused;
    if (self.music)
        self.music->Pause();
}

void AudioController::ResumePlaylist()
{
    AudioController& self = instance();
    self.status = PlaylistStatus::Playing;
    if (self.music)
        self.music->UnPause();
}

void AudioController::PlayNextClip()
{
    AudioController& self = instance();
    if (self.playlist.empty() || !self.music)
        return;
    self.audioClipIndex = (self.audioClipIndex + 1) % static_cast<int>(self.playlist.size());
    self.music->SetClip(self.playlist[self.audioClipIndex]);
    self.music->Play();
}

void AudioController::OnSceneLoaded(GameScene scene)
{
    if (scene != GameScene::GamePlay)
        PausePlaylist();
    else if (!adIsActive)
        status == PlaylistStatus::Paused ? ResumePlaylist() : StartPlaylist();
}

void AudioController::OnAdStarted()
{
    adIsActive = true;
    PausePlaylist();
}

void AudioController::OnAdFinished()
{
    adIsActive = false;
    ResumeIfInGame();
}

void AudioController::OnApplicationPause(bool paused)
{
    if (paused)
        PausePlaylist();
    else
        ResumeIfInGame();
}

void AudioController::ResumeIfInGame() const
{
    if (!adIsActive && SceneController::currentScene() == GameScene::GamePlay)
        ResumePlaylist();
}

void AudioController::OnGameOptionModifiedEvent(const QString& optionName)
{
    if (optionName == musicOption) {
        ApplyOption(musicOption, music);
    } else if (optionName == effectsOption) {
        ApplyOption(effectsOption, effects);
    }
}

} // namespace Vorlane::Audio
