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

    void Show(const GameModeConfig& gameMode, Callback callback, bool canContinue, bool displayRules);

private:
    void RefreshContent(const Home::HomeGameButtonConfig& design);
};

} // namespace Vorlane::UI
