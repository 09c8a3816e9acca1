/*
 * Puts the icon, title and description of the mode's home design into the popup, then leaves the
 * opening and the callback to Open of the base class.
 */
#include "Runtime/UI/ModalWindows/VL_ContinueGamePromptPopup.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Home/HomeSettings.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_ContinueGamePromptPopup);

void VL_ContinueGamePromptPopup::Show(const GameModeConfig& gameMode, Callback callback, bool canContinue)
{
    // A mode may have no design. The popup then still opens, with the content its template came
    // with.
    if (const auto* design = DesignOf(gameMode))
        RefreshContent(*design);
    Open(gameMode, std::move(callback), canContinue);
}

void VL_ContinueGamePromptPopup::RefreshContent(const Home::HomeGameButtonConfig& design)
{
    gameModeIcon->Set(design.Appearance.Icon);
    gameModeTitle->Set(design.PopupTitle.key);
    gameModeDescr->Set(design.PopupDescription.key);
}

} // namespace Vorlane::UI

#include "moc_VL_ContinueGamePromptPopup.cpp"
