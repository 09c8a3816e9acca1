/*
 * Plays effects and background music through two sources, which SetupInternal creates and the
 * options mute. Scene changes, ads, app pauses and bundle reloads act on the playlist status, and
 * OnUpdate moves to the next track when the music source is silent while that status is Playing. A
 * button click sets a flag that PlayOneShot clears, so OnUpdate adds the default click only when
 * no effect has answered. The tracks are loaded last, once the bundles and the customization
 * choices are ready.
 */
#include "Runtime/Audio/AudioController.h"

#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/AssetBundles/AssetBundleAsset.h"
#include "Runtime/AssetBundles/AssetBundleController.h"
#include "Runtime/AssetBundles/BundleNaming.h"
#include "Runtime/Audio/VL_AudioPlaylist.h"
#include "Runtime/Customization/CustomizationController.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane::Audio {
namespace {

constexpr auto musicBundle = BundleNaming::MUSIC_AB;
constexpr auto playlistObject = "VL_BackgroundPlaylist";
constexpr auto musicOption = "Music";
constexpr auto effectsOption = "SFX";

// The sources are null until SetupInternal has run; a toggle that comes earlier has no effect.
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

// A track that cannot be loaded is skipped, so the result may be shorter than the list of names,
// or empty.
std::vector<AudioClip> LoadTracks(const VL_AudioPlaylist& playlist)
{
    std::vector<AudioClip> tracks;
    for (const QString& name : playlist.audioClips) {
        if (const auto track = AssetBundleAsset(musicBundle, name).Load<AudioClip>())
            tracks.push_back(*track);
    }
    return tracks;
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
    // Only a flag is set here, which lets a handler that runs later play its own sound before
    // OnUpdate looks.
    Button::AnyClicked.Subscribe(this, [this] { clickIsUnanswered = true; });
    SceneController::SceneLoaded.Subscribe(this, &AudioController::OnSceneLoaded);
    Ads::AdController::DisplayFullscreenAdStarted.Subscribe(this, &AudioController::OnAdStarted);
    Ads::AdController::DisplayFullscreenAdFinished.Subscribe(this, &AudioController::OnAdFinished);

    co_await AssetBundleController::instance().WaitUntilInitialized();
    co_await Customization::CustomizationController::instance().WaitUntilUsable();
    // The handler reads the customization choice, so it is attached after that service has become
    // usable.
    VorlaneAdapter::OnGameOptionModifiedEvent.Subscribe(this, &AudioController::OnGameOptionModifiedEvent);
    LoadPlaylist();
}

void AudioController::OnUpdate()
{
    if (std::exchange(clickIsUnanswered, false))
        effects->PlayOneShot(AudioClip::Load("ButtonClick"));
    // The status tells a track that has ended from one that was paused or stopped; only the first
    // leads to the next clip.
    if (status == PlaylistStatus::Playing && music && !music->IsPlaying())
        PlayNextClip();
}

Task<> AudioController::PlayOneShot(AudioClip audioclip, double volumeScale)
{
    if (!audioclip)
        throw std::invalid_argument("There is no clip to play");
    AudioController& self = instance();
    // This is cleared even when the effects are muted, so a muted effect still counts as the
    // answer to the click.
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

// On a bundle change, OnPlaylistABAboutToChange stops the music and notes whether it was playing.
// This method, passed as the second callback, then fills the list anew and starts it again if it
// was.
void AudioController::LoadPlaylist()
{
    AudioController& self = instance();
    const auto object = AssetBundleAsset(musicBundle, playlistObject)
                            .Load<BundleObject>(&self, [&self] { self.OnPlaylistABAboutToChange(); }, LoadPlaylist);
    self.playlist = object ? LoadTracks(object->ValuesAs<VL_AudioPlaylist>()) : std::vector<AudioClip>();
    if (std::exchange(self.wasPlayingBeforeReload, false))
        StartPlaylist();
}

void AudioController::OnPlaylistABAboutToChange()
{
    // The old value is kept because two changes may come before one reload: the first leaves the
    // status Idle, and the second would otherwise erase the note.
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

// Pausing from Idle also ends as Paused. A later resume sets Playing, and OnUpdate then finds a
// source that is not playing and starts a track.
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
    // The index wraps round: with 3 tracks, -1 after a stop gives 0, and 2 gives 0 again. The
    // check for an empty playlist above also keeps the divisor from being zero.
    self.audioClipIndex = (self.audioClipIndex + 1) % static_cast<int>(self.playlist.size());
    self.music->SetClip(self.playlist[self.audioClipIndex]);
    self.music->Play();
}

// During an ad a game scene starts nothing, and OnAdFinished resumes the music instead. If the
// status is already Playing, a new game scene moves on to the next track.
void AudioController::OnSceneLoaded(GameScene scene)
{
    if (scene != GameScene::GamePlay)
        PausePlaylist();
    else if (adIsActive)
        return;
    else if (status == PlaylistStatus::Paused)
        ResumePlaylist();
    else
        StartPlaylist();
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

// Returning to the app in the middle of an ad keeps the music paused until OnAdFinished.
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
    } else if (optionName == musicBundle) {
        // A new music choice drives the Music option: the off variant makes audible false, so a
        // stored true becomes false, and another variant turns it back on.
        auto* option = VorlaneAdapter::GetOption<GameOptionBool>(musicOption);
        auto* choice = Customization::CustomizationController::GetCategory(musicBundle);
        // Only a switch that changes is stored: the music rule, which turned it on, would otherwise hear of it twice.
        if (const bool audible = choice && choice->LoadValue() != Customization::musicOffVariant;
            option && choice && option->LoadValue() != audible)
            option->SaveValue(audible);
    }
}

} // namespace Vorlane::Audio
