#include "Runtime/UI/ModalWindows/VL_ContinueGamePromptPopupWithRules.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Home/HomeSettings.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_ContinueGamePromptPopupWithRules);

void VL_ContinueGamePromptPopupWithRules::Show(const GameModeConfig& gameMode, Callback callback, bool canContinue,
                                               bool displayRules)
{
    if (const auto* design = DesignOf(gameMode))
        RefreshContent(*design);
    rulesText->SetActive(displayRules);
    promptText->SetActive(!displayRules);
    popup->OnSetupComplete.Subscribe(this, &VL_GamePromptPopup::EnableAutoLayoutUntilEndOfFrameIfShown);
    Open(gameMode, std::move(callback), canContinue);
}

void VL_ContinueGamePromptPopupWithRules::RefreshContent(const Home::HomeGameButtonConfig& design)
{
    img->Set(design.Appearance.Icon);
    popup->SetTitle(design.HomeTitle.key);
    rulesText->Set(design.RulesText.key);
}

} // namespace Vorlane::UI

#include "moc_VL_ContinueGamePromptPopupWithRules.cpp"
