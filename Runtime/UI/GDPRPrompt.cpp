/*
 * Shows a consent text and reports the choice: Prompt stores the callback and activates the node,
 * and either answer deactivates it before passing on true or false.
 */
#include "Runtime/UI/GDPRPrompt.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Debug/Debug.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(GDPRPrompt);

void GDPRPrompt::Prompt(const QString& text, std::function<void(bool)> callback)
{
    Debug::Log("Prompting for GDPRConsent", this);
    gdprText->SetText(text);
    GDPRResult = std::move(callback);
    node()->SetActive(true);
}

void GDPRPrompt::OnAccept()
{
    Debug::Log("User Accepted GDPR Terms");
    Answer(true);
}

void GDPRPrompt::OnDecline()
{
    Debug::Log("User Declined GDPR Terms");
    Answer(false);
}

// Gives no answer by itself: the callback is neither called nor cleared.
void GDPRPrompt::HidePrompt()
{
    node()->SetActive(false);
}

void GDPRPrompt::Answer(bool accepted)
{
    HidePrompt();
    if (GDPRResult)
        GDPRResult(accepted);
}

} // namespace Vorlane::UI

#include "moc_GDPRPrompt.cpp"
