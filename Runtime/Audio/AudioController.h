#pragma once

#include "Platform/Device/AudioSource.h"
#include "Runtime/BaseService.h"
#include "Runtime/State/SceneController.h"

#include <vector>

namespace Vorlane::Audio {

enum class PlaylistStatus { Idle, Playing, Paused };

/// Plays every sound of the app: effects on request, and the chosen playlist while a game is on screen.
/// The options "SFX" and "Music" mute the one and the other. A control that plays nothing itself gets a soft click.
class AudioController : public BaseService<AudioController> {
public:
    /// Ends after the clip's length in game time, whether it was heard or not. Fails without a clip.
    static Task<> PlayOneShot(AudioClip audioclip, double volumeScale = 1);

    static void ToggleSFXEnabled(bool value);
    static void ToggleMusicEnabled(bool value);
    static void ToggleAudioEnabled(bool value);

    /// Takes the tracks of the music bundle's current variant; without a playlist there are none.
    static void LoadPlaylist();
    /// Plays on with the track after the last one played.
    static void StartPlaylist();
    static void StopPlaylist();
    static void PausePlaylist();
    static void ResumePlaylist();
    static void PlayNextClip();

    static PlaylistStatus playlistStatus() { return instance().status; }
    /// Null until the service is usable.
    static const AudioSource* sfxAudioSource() { return instance().effects.get(); }
    static const AudioSource* musicAudioSource() { return instance().music.get(); }

protected:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnSceneLoaded(GameScene scene);
    void OnAdStarted();
    void OnAdFinished();
    void OnGameOptionModifiedEvent(const QString& optionName);
    void OnPlaylistABAboutToChange();
    void ResumeIfInGame() const;

    std::unique_ptr<AudioSource> effects;
    std::unique_ptr<AudioSource> music;
    std::vector<AudioClip> playlist;
    PlaylistStatus status = PlaylistStatus::Idle;
    int audioClipIndex = -1;
    /// A control was clicked and no effect has been played since.
    bool clickIsUnanswered = false;
    bool adIsActive = false;
    bool wasPlayingBeforeReload = false;
};

} // namespace Vorlane::Audio
