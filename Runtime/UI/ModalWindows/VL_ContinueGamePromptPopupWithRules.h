#pragma once

#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/UI/ModalWindows/VL_GamePromptPopup.h"

namespace Vorlane::UI {

/// Shows a mode's rules before it starts, and offers its saved game if there is one.
class VL_ContinueGamePromptPopupWithRules : public VL_GamePromptPopup {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::ImageAB, img)
    TEMPLATE_REF(Vorlane::LocalizedText, rulesText)
    /// Stands in for the rules when they are not displayed.
    TEMPLATE_REF(Vorlane::LocalizedText, promptText)

    void Show(const GameModeConfig& gameMode, Callback callback, bool canContinue, bool showRules);
    /// Gives the panel at least the height of the icon, the text, the buttons and the title together, and lets the
    /// layouts place them once more.
    void RefreshModalSize();

    /// The panel's least height, from the last `RefreshModalSize`.
    double panelSizeY = 0;

private:
    void RefreshContent(const Home::HomeGameButtonConfig& design);
    /// The sizes are known only once the set-up's frame is laid out.
    Task<> Popup_OnSetupComplete();

    bool displayRules = true;
};

} // namespace Vorlane::UI
