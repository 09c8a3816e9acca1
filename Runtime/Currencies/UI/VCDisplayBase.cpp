/*
 * Shows the balance of one currency less the amounts held back for it. While enabled, it listens
 * to the wallet and to `HeldBackAmounts`, and either event leads to `OnVCAmountChanged`, which
 * works out the number afresh. `UpdateVCAmount` and `UpdateVCDiff` write to the label without
 * touching the wallet.
 */
#include "Runtime/Currencies/UI/VCDisplayBase.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Currencies/UI/HeldBackAmounts.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Misc/Utilities/Saturating.h"
#include "Runtime/UI/ModalManager.h"

namespace Vorlane::Currencies::UI {

TEMPLATE_TYPE(GemCurrencyDisplay);
TEMPLATE_TYPE(ExtraRollCurrencyDisplay);

void VCDisplayBase::OnCreated()
{
    addVCButton->Clicked.Subscribe(this, &VCDisplayBase::OnAddVCButtonPressed);
}

void VCDisplayBase::OnEnabled()
{
    VirtualCurrenciesController::VCAmountChanged.Subscribe(this, [this](const VirtualCurrency& currency, int diff) {
        if (currency.shortCode == GetStringValue(vcType))
            OnVCAmountChanged(diff);
    });
    // The event doesn't say which currency it concerns, so each enabled counter recalculates.
    HeldBackAmounts::Changed.Subscribe(this, [this] { OnVCAmountChanged(0); });
    // Catches up with changes made while the counter was disabled and not subscribed.
    OnVCAmountChanged(0);
}

void VCDisplayBase::OnDisabled()
{
    VirtualCurrenciesController::VCAmountChanged.Unsubscribe(this);
    HeldBackAmounts::Changed.Unsubscribe(this);
}

void VCDisplayBase::OnVCAmountChanged(int /*diff*/)
{
    // A balance of 120 with 50 held back is shown as 70. The difference is not needed, because
    // both parts are read again.
    UpdateVCAmount(VirtualCurrenciesController::GetCurrency(vcType).amount() - HeldBackAmounts::Of(vcType));
}

void VCDisplayBase::OnAddVCButtonPressed()
{
    Vorlane::UI::ModalManager::RequestVCStore(vcType).Forget();
}

void VCDisplayBase::UpdateVCAmount(int amount)
{
    vcAmount = amount;
    txtVC->SetText(QString::number(amount));
}

void VCDisplayBase::UpdateVCDiff(int diff)
{
    // Adds to the number on display, not to the balance: 70 and a difference of 30 show 100.
    UpdateVCAmount(SaturatingAdd(vcAmount, diff));
}

} // namespace Vorlane::Currencies::UI

#include "moc_VCDisplayBase.cpp"
