/*
 * Shows a game prompt with either the rules or a plain question, and fits the panel to whichever
 * text is visible. Show sets content and visibility first and opens the popup last; the height
 * follows once the popup reports that its setup is complete.
 */
#include "Runtime/UI/ModalWindows/VL_ContinueGamePromptPopupWithRules.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Home/HomeSettings.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_ContinueGamePromptPopupWithRules);

void VL_ContinueGamePromptPopupWithRules::Show(const GameModeConfig& gameMode, Callback callback, bool canContinue,
                                               bool showRules)
{
    // Kept in a member because RefreshModalSize runs later and has to measure the text chosen
    // here.
    displayRules = showRules;
    if (const auto* design = DesignOf(gameMode))
        RefreshContent(*design);
    rulesText->SetActive(showRules);
    promptText->SetActive(!showRules);
    // Subscribed before Open, so that a signal raised during the opening is not missed.
    popup->OnSetupComplete.Subscribe(this, [this] { Popup_OnSetupComplete().Forget(); });
    Open(gameMode, std::move(callback), canContinue);
}

Task<> VL_ContinueGamePromptPopupWithRules::Popup_OnSetupComplete()
{
    // The heights are read at the end of the frame, when the new texts have had the chance to be
    // laid out.
    co_await EndOfFrame();
    RefreshModalSize();
}

void VL_ContinueGamePromptPopupWithRules::RefreshModalSize()
{
    const Node* text = displayRules ? rulesText.get() : promptText.get();
    // Only the visible text counts. Heights of 120 for the image, 200 for the text, 80 for the
    // buttons and 40 for the title give a panel of 440.
    panelSizeY = img->height() + text->height() + popup->buttonsPanel->height() + popup->txtTitle->height();
    popup->SetPanelHeight(panelSizeY);
    EnableAutoLayoutUntilEndOfFrameIfShown();
}

void VL_ContinueGamePromptPopupWithRules::RefreshContent(const Home::HomeGameButtonConfig& design)
{
    img->Set(design.Appearance.Icon);
    // The title is the mode's HomeTitle, whereas VL_ContinueGamePromptPopup uses PopupTitle.
    popup->SetTitle(design.HomeTitle.key);
    rulesText->Set(design.RulesText.key);
}

} // namespace Vorlane::UI

#include "moc_VL_ContinueGamePromptPopupWithRules.cpp"
