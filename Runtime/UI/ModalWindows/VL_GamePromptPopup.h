#pragma once

#include "Platform/Widgets/LayoutGroup.h"
#include "Runtime/Misc/GameModeSettings.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowPopup.h"

namespace Vorlane::Home {
struct HomeGameButtonConfig;
}

namespace Vorlane::UI {

/// What the popups before a game have in common: the choice between the saved game and a new one.
class VL_GamePromptPopup : public Behaviour {
    Q_OBJECT

public:
    /// Is told whether to continue.
    using Callback = std::function<void(const GameModeConfig&, bool)>;

    TEMPLATE_REF(Vorlane::UI::VL_ModalWindowPopup, popup)
    TEMPLATE_REF(Platform::Button, btnContinue)
    TEMPLATE_REF(Platform::Button, btnNewGame)

    /// Only the first answer counts, and none after the popup was closed.
    void OnUserClicked(bool shouldContinue);
    void DisableAutoLayout();
    void EnableAutoLayoutUntilEndOfFrameIfShown();

protected:
    void OnCreated() override;

    void Open(const GameModeConfig& gameMode, Callback callback, bool canContinue);
    /// Null, with an error in the log, for a mode without a design.
    static const Home::HomeGameButtonConfig* DesignOf(const GameModeConfig& gameMode);

private:
    GameModeConfig associatedGameMode;
    Callback startOrContinueGameCallback;
};

} // namespace Vorlane::UI
