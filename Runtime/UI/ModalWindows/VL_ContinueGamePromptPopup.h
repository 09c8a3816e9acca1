#pragma once

#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/UI/ModalWindows/VL_GamePromptPopup.h"

namespace Vorlane::UI {

/// Asks whether to continue the saved game of a mode or to start anew.
class VL_ContinueGamePromptPopup : public VL_GamePromptPopup {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::ImageAB, gameModeIcon)
    TEMPLATE_REF(Vorlane::LocalizedText, gameModeTitle)
    TEMPLATE_REF(Vorlane::LocalizedText, gameModeDescr)

    void Show(const GameModeConfig& gameMode, Callback callback, bool canContinue);

private:
    void RefreshContent(const Home::HomeGameButtonConfig& design);
};

} // namespace Vorlane::UI
