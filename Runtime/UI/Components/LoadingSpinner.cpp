/*
 * Shows a loading prompt in two forms and turns its images while it is up. A silent prompt has no
 * back image, and its own spinner appears only while debugging is active.
 */
#include "Runtime/UI/Components/LoadingSpinner.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Debug/DebugController.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(LoadingSpinner);

void LoadingSpinner::Show(bool silent)
{
    loadingPromptVisible = true;
    spinner->SetActive(!silent);
    spinnerSilent->SetActive(silent && DebugController::IsDebugActive());
    backImage->SetActive(!silent);
    node()->SetActive(true);
}

void LoadingSpinner::Hide()
{
    loadingPromptVisible = false;
    node()->SetActive(false);
}

void LoadingSpinner::OnUpdate()
{
    // Tied to frames, not to time: a full turn takes 180 updates.
    constexpr double degreesPerFrame = 2;
    if (!loadingPromptVisible)
        return;
    for (Node* image : {spinner.data(), spinnerSilent.data()})
        image->setRotation(image->rotation() + degreesPerFrame);
}

} // namespace Vorlane::UI

#include "moc_LoadingSpinner.cpp"
