/*
 * Plays the clip named in logoSFX once on start, without waiting for it to end.
 */
#include "Runtime/Audio/LoadingAudioPlayer.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Audio/AudioController.h"

namespace Vorlane::Audio {

TEMPLATE_TYPE(LoadingAudioPlayer);

void LoadingAudioPlayer::OnStart()
{
    AudioController::PlayOneShot(AudioClip::Load(logoSFX)).Forget();
}

} // namespace Vorlane::Audio

#include "moc_LoadingAudioPlayer.cpp"
