#pragma once

#include "Platform/Device/AudioClip.h"

#include <memory>
#include <optional>

namespace Platform {

class Speaker;

/// Plays one clip from start to end, and any number of one-shot clips beside it.
///
/// Progress is counted on the engine's clock, so a source behaves the same with a sound device and without one.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    Q_DISABLE_COPY_MOVE(AudioSource)

    /// `volumeScale` is 0 to 1.
    void PlayOneShot(const AudioClip& oneShot, double volumeScale = 1);

    [[nodiscard]] const AudioClip& Clip() const { return clip; }
    /// Stops the clip that was set before.
    void SetClip(AudioClip value);

    /// Starts the clip from its beginning.
    void Play();
    void Pause();
    /// Goes on where Pause left off; does nothing to a source that is not paused.
    void UnPause();
    void Stop();
    /// False while paused and once the clip has run out.
    [[nodiscard]] bool IsPlaying() const;

    /// A muted source makes no sound, but its clip keeps advancing.
    [[nodiscard]] bool IsMuted() const { return muted; }
    void SetMuted(bool value);

private:
    std::shared_ptr<Speaker> speaker;
    AudioClip clip;
    /// The real time at which the running clip ends.
    std::optional<double> endTime;
    std::optional<double> secondsLeftWhilePaused;
    bool muted = false;
};

} // namespace Platform
