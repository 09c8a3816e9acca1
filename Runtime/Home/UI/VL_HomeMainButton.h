#pragma once

#include "Platform/Engine/Task.h"
#include "Runtime/Home/UI/VL_AHomeButton.h"

namespace Vorlane {
struct GameModeConfig;
}

namespace Vorlane::Home::UI {

/// Starts a game mode, or continues the game in progress.
class VL_HomeMainButton : public VL_AHomeButton {
    Q_OBJECT

public:
    /// Receives the index of the mode; from the continue button, `GameflowController::anyMode`.
    using ClickAction = std::function<void(int)>;

    /// These four are optional.
    TEMPLATE_REF(Vorlane::LocalizedText, descriptionTxt)
    TEMPLATE_REF(Platform::Node, disconnectedImage)
    TEMPLATE_REF(Platform::Node, gemPriceObject)
    TEMPLATE_REF(Platform::Label, gemPriceText)

    /// The button of an online mode works only while there is a connection. Throws for an unknown mode.
    void InitGameButton(const HomeGameButtonConfig& buttonConfig, ClickAction clickAction, int price);
    void InitContinueButton(const VL_HomeContinueButtonConfig& buttonConfig, ClickAction clickAction);

private:
    void InitBase(const VL_HomeMainButtonConfig& baseConfig, ClickAction clickAction, int price);
    Task<> OnClicWithPrice();
    void OnConnectionLost() { ShowConnection(false); }
    void OnConnectionRestored() { ShowConnection(true); }
    void ShowConnection(bool connected);

    ClickAction onClic;
    int gemCost = 0;
    const GameModeConfig* gameModeConfig = nullptr;
};

} // namespace Vorlane::Home::UI
