/*
 * Shows a video sign or a gem price on a button, depending on how the named power-up would be paid
 * now. The state is worked out on enabling and again after each change of a currency amount, until
 * the marker is disabled.
 */
#include "Runtime/Cheats/UI/CheatButtonCostMarker.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Cheats/CheatController.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/UI/Components/Colored/ButtonSecondaryObjectColor.h"

namespace Vorlane::Cheats {

using Currencies::VirtualCurrenciesController;

TEMPLATE_TYPE(CheatButtonCostMarker);

void CheatButtonCostMarker::OnEnabled()
{
    VirtualCurrenciesController::VCAmountChanged.Subscribe(this, &CheatButtonCostMarker::Refresh);
    // Changes made while the marker was disabled were not heard, so it has to catch up here.
    Refresh();
}

void CheatButtonCostMarker::OnDisabled()
{
    VirtualCurrenciesController::VCAmountChanged.Unsubscribe(this);
}

void CheatButtonCostMarker::Refresh()
{
    rewardedVideoCost->SetActive(CostsAVideo());
    gemCost->SetActive(CheatController::IsPricedInGems(cheatName));
    gemCost->GetComponentInChildren<Label>()->SetText(QString::number(CheatController::GetCheatVCCost(cheatName)));
    for (auto* part : node()->GetComponentsInChildren<UI::ButtonSecondaryObjectColor>())
        part->btn = node()->GetComponentInParent<Button>();
}

bool CheatButtonCostMarker::CostsAVideo() const
{
    // In a currency other than gems, a price of 3 with a balance of 2 shows the video, and with a
    // balance of 3 it does not. A gem price stays in view however few gems are left.
    const Currencies::VirtualCurrencyType currency = CheatController::GetCheatCurrency(cheatName);
    return CheatController::IsRewardedVideoCheat(cheatName) ||
           (currency != Currencies::VirtualCurrencyType::GEMS &&
            VirtualCurrenciesController::GetCurrency(currency).amount() < CheatController::GetCheatVCCost(cheatName));
}

} // namespace Vorlane::Cheats

#include "moc_CheatButtonCostMarker.cpp"
