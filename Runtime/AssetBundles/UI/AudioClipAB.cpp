/*
 * Loads a sound from a bundle and replaces it on reload; a failed load leaves an empty clip.
 */
#include "Runtime/AssetBundles/UI/AudioClipAB.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Audio/AudioController.h"

namespace Vorlane {

TEMPLATE_TYPE(AudioClipAB);

void AudioClipAB::Set(const ABAddress& address)
{
    audioclipAddress.Set(address);
    LoadAssets();
}

void AudioClipAB::LoadAssets()
{
    clip = Load<AudioClip>(audioclipAddress).value_or(AudioClip());
    // The exchange comes first, so a first load that fails also uses up the automatic play.
    if (std::exchange(firstLoad, false) && playOnAwake && clip)
        PlayOneShot();
}

void AudioClipAB::PlayOneShot() const
{
    Audio::AudioController::PlayOneShot(clip, volumeScale).Forget();
}

} // namespace Vorlane

#include "moc_AudioClipAB.cpp"
