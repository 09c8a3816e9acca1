/*
 * Keeps a source's progress as times on the engine's clock and passes the sound itself to a shared
 * speaker, which may be absent. A running clip has an end time, a paused one has seconds left, and
 * a stopped one has neither; the two are never set together.
 */
#include "Platform/Device/AudioSource.h"

#include "Platform/Device/Speaker.h"
#include "Platform/Engine/Clock.h"

namespace Platform {

AudioSource::AudioSource() : speaker(Speaker::Acquire()) {}

AudioSource::~AudioSource()
{
    Stop();
    if (speaker)
        speaker->StopEffects(this);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, double volumeScale)
{
    // One-shots asked for while muted are dropped, and unmuting does not bring them back.
    if (speaker && oneShot && !muted)
        speaker->PlayEffect(this, oneShot, volumeScale);
}

void AudioSource::SetClip(AudioClip value)
{
    Stop();
    clip = std::move(value);
}

void AudioSource::Play()
{
    if (!clip)
        return;
    secondsLeftWhilePaused.reset();
    endTime = Clock::RealTime() + clip.Length();
    if (speaker)
        speaker->PlayTrack(this, clip, muted);
}

void AudioSource::Pause()
{
    if (!IsPlaying())
        return;
    // A 10-second clip started at 100 and paused at 104 has 6 seconds left; resumed at 150, it
    // ends at 156.
    secondsLeftWhilePaused = *endTime - Clock::RealTime();
    endTime.reset();
    if (speaker)
        speaker->SetTrackPaused(this, true);
}

void AudioSource::UnPause()
{
    if (!secondsLeftWhilePaused)
        return;
    endTime = Clock::RealTime() + *secondsLeftWhilePaused;
    secondsLeftWhilePaused.reset();
    if (speaker)
        speaker->SetTrackPaused(this, false);
}

void AudioSource::Stop()
{
    endTime.reset();
    secondsLeftWhilePaused.reset();
    if (speaker)
        speaker->StopTrack(this);
}

bool AudioSource::IsPlaying() const
{
    return endTime && Clock::RealTime() < *endTime;
}

void AudioSource::SetMuted(bool value)
{
    muted = value;
    if (!speaker)
        return;
    speaker->SetTrackMuted(this, muted);
    if (muted)
        speaker->StopEffects(this);
}

} // namespace Platform
