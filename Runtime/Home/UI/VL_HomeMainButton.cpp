/*
 * Sets up a main button for a game mode or for continuing, and runs its click. Both public
 * initializers go through InitBase, and gameModeConfig, which they set first, later decides what
 * index the click action receives.
 */
#include "Runtime/Home/UI/VL_HomeMainButton.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Online/OnlineStatusController.h"

namespace Vorlane::Home::UI {

TEMPLATE_TYPE(VL_HomeMainButton);

void VL_HomeMainButton::InitBase(const VL_HomeMainButtonConfig& baseConfig, ClickAction clickAction, int price)
{
    // The action and the price are stored before Init connects the click that reads them.
    onClic = std::move(clickAction);
    gemCost = price;
    Init(baseConfig.Appearance, baseConfig.HomeTitle.key, [this] { OnClicWithPrice().Forget(); });
    if (gemPriceObject) {
        // A price of 5 is shown as "-5", and a price of 0 hides the whole object.
        gemPriceObject->SetActive(gemCost > 0);
        gemPriceText->SetText(Format("-{0}", gemCost));
    }
}

void VL_HomeMainButton::InitGameButton(const HomeGameButtonConfig& buttonConfig, ClickAction clickAction, int price)
{
    gameModeConfig = GameModeSettings::instance().GetGameMode(buttonConfig.GameModeName);
    // Checked before InitBase, so that an unknown mode throws before any click is connected.
    if (!gameModeConfig)
        throw std::invalid_argument("There is no game mode " + buttonConfig.GameModeName.toStdString());
    InitBase(buttonConfig, std::move(clickAction), price);
    node()->setObjectName(Format("mode-{0}", gameModeConfig->Index));
    if (descriptionTxt)
        descriptionTxt->Set(buttonConfig.PopupDescription.key);

    if (gameModeConfig->Type == GameStartedType::Online) {
        OnlineStatusController::Disconnected.Subscribe(this, &VL_HomeMainButton::OnConnectionLost);
        OnlineStatusController::Reconnected.Subscribe(this, &VL_HomeMainButton::OnConnectionRestored);
        // The two signals report changes, so the state at this moment has to be read once.
        ShowConnection(OnlineStatusController::StableConnected());
    }
}

void VL_HomeMainButton::InitContinueButton(const VL_HomeContinueButtonConfig& buttonConfig, ClickAction clickAction)
{
    gameModeConfig = nullptr;
    InitBase(buttonConfig, std::move(clickAction), 0);
    node()->setObjectName("mode-Continue");
}

Task<> VL_HomeMainButton::OnClicWithPrice()
{
    using Currencies::VirtualCurrenciesController;
    // A price of 0 skips the request. If the gems are not spent, the click ends here without
    // starting a game.
    if (gemCost > 0 &&
        !co_await VirtualCurrenciesController::RequestToSpendGems("OnlineMultiplayer", "Versus", gemCost, true))
        co_return;
    onClic(gameModeConfig ? gameModeConfig->Index : GameflowController::anyMode);
}

void VL_HomeMainButton::ShowConnection(bool connected)
{
    btn()->SetInteractable(connected);
    if (disconnectedImage)
        disconnectedImage->SetActive(!connected);
}

} // namespace Vorlane::Home::UI

#include "moc_VL_HomeMainButton.cpp"
