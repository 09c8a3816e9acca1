/*
 * Fills a dialog with a title, a text, an optional image and one button per option, then shows it.
 * A pressed button and a blocker click both go through Answer, which runs the stored callback and
 * hides the dialog. The close button reports Cancel and leaves the hiding to the base class.
 */
#include "Runtime/UI/ConfirmationPrompt.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/LayoutElement.h"
#include "Runtime/Debug/Debug.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(ConfirmationPrompt);

void ConfirmationPrompt::Prompt(const QString& titleKey, const QString& textKey,
                                const std::optional<ABAddress>& imgPath, ConfirmationOption confOptions,
                                Callback callback, bool destroyWhenClosed, ConfirmationOption highlighted)
{
    Debug::Log("Dialog for " + titleKey, this);
    confirmationResult = std::move(callback);
    destroyOnClose = destroyWhenClosed;
    highlightedButton = highlighted;
    SetTitle(titleKey);
    txt->Set(textKey);
    ShowImage(imgPath);
    CreateButtons(confOptions);
    showTransitionAnimation = hideTransitionAnimation = TransitionAnimation::Fade;
    Show();
}

void ConfirmationPrompt::ShowImage(const std::optional<ABAddress>& imgPath)
{
    if (imgPath)
        img->Set(*imgPath);
    // The width check covers an image without content and keeps the division below from dividing
    // by zero.
    img->SetActive(imgPath && img->implicitWidth() > 0);
    // Keeps the proportions: a 400 by 200 image in a group 300 wide gets a height of 150.
    if (img->IsActive())
        LayoutElement::Of(img).SetPreferredHeight(innerObjects->width() * img->implicitHeight() / img->implicitWidth());
}

void ConfirmationPrompt::CreateButtons(ConfirmationOption confOptions)
{
    for (const ConfirmationOption option : ButtonsOf(confOptions)) {
        // A button from an earlier prompt needs no new Init: its click goes through Answer, which
        // reads the callback stored at that moment.
        if (const auto known = std::ranges::find(buttons, option, &ConfirmationButton::confOption);
            known != buttons.end()) {
            (*known)->node()->SetActive(true);
            continue;
        }
        buttons.push_back(Instantiate<ConfirmationButton>(buttonTemplate.data(), buttonsParent));
        buttons.back()->Init(option, std::bind_front(&ConfirmationPrompt::Answer, this));
    }
}

void ConfirmationPrompt::Answer(ConfirmationOption option)
{
    Debug::Log("User Pressed" + ToString(option));
    if (confirmationResult)
        confirmationResult(option);
    Hide();
}

void ConfirmationPrompt::OnCloseClicked()
{
    Debug::Log("User closed prompt");
    if (confirmationResult)
        confirmationResult(ConfirmationOption::Cancel);
    // The base raises Closed and hides, so the callback hears Cancel before the listeners of
    // Closed do.
    DialogWindowBase::OnCloseClicked();
}

} // namespace Vorlane::UI

#include "moc_ConfirmationPrompt.cpp"
