/*
 * Fills the popup from the settings of whichever currency it is given, so one template serves them
 * all.
 */
#include "Runtime/CurrenciesStore/UI/FreeVCPopupDynamic.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"

namespace Vorlane::CurrenciesStore {

TEMPLATE_TYPE(FreeVCPopupDynamic);

void FreeVCPopupDynamic::Initialize(Currencies::VirtualCurrencyType type, int amount)
{
    FreeVCPopupBase::Initialize(type, amount);
    const auto& currency = Currencies::VirtualCurrenciesController::GetCurrencySettings(type);
    // The key is built from the currency's string value, so each currency shown here needs a title
    // key of that form.
    title->Set(Format("VL_FreeVC_{0}_Popup_Title", GetStringValue(type)));
    productIcon->Set(currency.RewardIcon);
    currencyIcon->Set(currency.Icon);
    currencyAmount->SetText(Format("+{0}", amount));
}

} // namespace Vorlane::CurrenciesStore

#include "moc_FreeVCPopupDynamic.cpp"
