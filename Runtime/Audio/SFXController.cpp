#include "Runtime/Audio/SFXController.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/Audio/AudioController.h"

namespace Vorlane::Audio {

TEMPLATE_TYPE(SFXController);

void SFXController::Play(const QString& clipName)
{
    // A missing sound must not cost the player the move that it goes with.
    Log::Guard([&] { AudioController::PlayOneShot(AudioClip::Load(clipName)).Forget(); });
}

} // namespace Vorlane::Audio

#include "moc_SFXController.cpp"
