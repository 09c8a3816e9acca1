/*
 * Plays sound through SDL_mixer: effects are decoded whole and mixed on 16 channels, while a
 * single track is streamed. Acquire opens the output for its first holder and shares it with later
 * ones, and the destructor closes it when the last lets go. Sources serve only as identities to
 * compare, so that a source can stop or change just what it started.
 */
#include "Platform/Device/Speaker.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PerRun.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace Platform {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int samplesPerBuffer = 1024;
constexpr int effectChannels = 16;
constexpr int anyChannel = -1;

struct Output {
    std::weak_ptr<Speaker> speaker;
    bool isMissing = false;
};

bool OpenOutput()
{
    // The app handles SIGINT and SIGTERM itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudio(sampleRate, AUDIO_S16SYS, stereo, samplesPerBuffer) == 0)
        return true;
    Log::Info(QString("No sound output, so the app stays silent: ") + SDL_GetError());
    SDL_Quit();
    return false;
}

SDL_RWops* Reader(const AudioClip& clip)
{
    return SDL_RWFromConstMem(clip.Bytes().constData(), static_cast<int>(clip.Bytes().size()));
}

void ReportUndecodable(const AudioClip& clip)
{
    Log::Warning("Cannot play " + clip.Name() + ": " + SDL_GetError());
}

} // namespace

struct Speaker::Effect {
    AudioClip clip;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples;
};

struct Speaker::Track {
    const AudioSource* source;
    /// Holds the bytes that `stream` decodes as it plays.
    AudioClip clip;
    // Declared after the clip and so destroyed before it, since the stream reads the clip's bytes
    // until it is freed.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream;
};

std::shared_ptr<Speaker> Speaker::Acquire()
{
    auto& output = PerRun<Output>();
    if (auto speaker = output.speaker.lock())
        return speaker;
    // Once the output is found missing, it stays so for the run, and opening it is not tried again
    // at each call.
    output.isMissing = output.isMissing || !Device::Setup().playsSound || !OpenOutput();
    if (output.isMissing)
        return nullptr;
    std::shared_ptr<Speaker> speaker(new Speaker);
    // Only a weak reference is kept, or the output would never close before the run ends.
    output.speaker = speaker;
    return speaker;
}

Speaker::Speaker() : sourceByChannel(Mix_AllocateChannels(effectChannels)) {}

Speaker::~Speaker()
{
    // Track and effects must be freed while the mixer is still open. Left to the members' own
    // destruction, they would go only after this body has closed it.
    track.reset();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

Mix_Chunk* Speaker::Decoded(const AudioClip& clip)
{
    if (const auto known = std::ranges::find(effects, clip, &Effect::clip); known != effects.end())
        return known->samples.get();
    Mix_Chunk* samples = Mix_LoadWAV_RW(Reader(clip), SDL_TRUE);
    if (!samples)
        ReportUndecodable(clip);
    // A clip that cannot be decoded is remembered too, with null samples, so that it is reported
    // once and not at each play.
    effects.push_back({clip, {samples, Mix_FreeChunk}});
    return samples;
}

void Speaker::PlayEffect(const AudioSource* source, const AudioClip& clip, double volume)
{
    Mix_Chunk* samples = Decoded(clip);
    if (!samples)
        return;
    const int freeChannel = Mix_GroupAvailable(anyChannel);
    // With all 16 channels busy, the free channel is -1 and the one that has played longest is
    // taken. Should there be no oldest either, the -1 becomes channel 0, which keeps the index
    // below in range.
    const int channel = freeChannel >= 0 ? freeChannel : std::max(0, Mix_GroupOldest(anyChannel));
    sourceByChannel.at(channel) = source;
    // A volume of 0.5 becomes 64 of 128, and one of 1.7 is cut to 1 and gives 128.
    Mix_Volume(channel, qRound(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, samples, 0);
}

void Speaker::StopEffects(const AudioSource* source)
{
    for (int channel = 0; channel < std::ssize(sourceByChannel); ++channel) {
        // A channel keeps its source after its effect has ended; halting it then does nothing.
        if (sourceByChannel[channel] == source)
            Mix_HaltChannel(channel);
    }
}

void Speaker::PlayTrack(const AudioSource* source, const AudioClip& clip, bool muted)
{
    // The old track ends first, so it falls silent even if the new clip cannot be decoded.
    track.reset();
    Mix_Music* stream = Mix_LoadMUS_RW(Reader(clip), SDL_TRUE);
    if (!stream) {
        ReportUndecodable(clip);
        return;
    }
    track = std::make_unique<Track>(Track{source, clip, {stream, Mix_FreeMusic}});
    // Needs the new track in place, since it compares sources, and comes before playing, so that a
    // muted track is not heard at its start. The mixer's music volume outlasts a track, so it is
    // set for unmuted ones too.
    SetTrackMuted(source, muted);
    Mix_PlayMusic(stream, 0);
}

void Speaker::SetTrackPaused(const AudioSource* source, bool paused)
{
    if (!track || track->source != source)
        return;
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

void Speaker::SetTrackMuted(const AudioSource* source, bool muted)
{
    if (track && track->source == source)
        Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}

void Speaker::StopTrack(const AudioSource* source)
{
    if (track && track->source == source)
        track.reset();
}

} // namespace Platform
