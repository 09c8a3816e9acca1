#pragma once

#include "Platform/Device/AudioClip.h"

#include <memory>
#include <vector>

struct Mix_Chunk;

namespace Platform {

class AudioSource;

/// The sound output behind the audio sources: any number of effects over one streamed track.
class Speaker {
public:
    /// The run's output, open for as long as someone holds it. Null on a device that plays no sound or has no output.
    [[nodiscard]] static std::shared_ptr<Speaker> Acquire();

    ~Speaker();
    Q_DISABLE_COPY_MOVE(Speaker)

    /// `volume` is 0 to 1. The oldest effect gives way when too many sound at once.
    void PlayEffect(const AudioSource* source, const AudioClip& clip, double volume);
    void StopEffects(const AudioSource* source);

    /// Replaces the streamed track, whichever source started it. The calls below act on `source`'s own track only.
    void PlayTrack(const AudioSource* source, const AudioClip& clip, bool muted);
    void SetTrackPaused(const AudioSource* source, bool paused);
    void SetTrackMuted(const AudioSource* source, bool muted);
    void StopTrack(const AudioSource* source);

private:
    struct Effect;
    struct Track;

    Speaker();
    Mix_Chunk* Decoded(const AudioClip& clip);

    std::vector<Effect> effects;
    std::vector<const AudioSource*> sourceByChannel;
    std::unique_ptr<Track> track;
};

} // namespace Platform
