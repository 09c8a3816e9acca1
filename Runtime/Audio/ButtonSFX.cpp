/*
 * Plays a named clip whenever its button is clicked.
 */
#include "Runtime/Audio/ButtonSFX.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Audio/AudioController.h"

namespace Vorlane::Audio {

TEMPLATE_TYPE(ButtonSFX);

void ButtonSFX::OnStart()
{
    if (!btn)
        btn = node()->GetComponent<Button>();
    if (btn)
        btn->Clicked.Subscribe(this, &ButtonSFX::PlaySFX);
}

// With an empty name PlayOneShot is not called, so the click stays unanswered and AudioController
// plays its default sound.
void ButtonSFX::PlaySFX() const
{
    if (!buttonSFX.isEmpty())
        AudioController::PlayOneShot(AudioClip::Load(buttonSFX)).Forget();
}

} // namespace Vorlane::Audio

#include "moc_ButtonSFX.cpp"
