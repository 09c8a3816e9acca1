#pragma once

#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/CurrenciesStore/UI/FreeVCPopupBase.h"

namespace Vorlane::CurrenciesStore {

/// The free-currency popup for any currency, which takes its title and pictures from the currency's settings.
class FreeVCPopupDynamic : public FreeVCPopupBase {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::LocalizedText, title)
    TEMPLATE_REF(Vorlane::ImageAB, productIcon)
    TEMPLATE_REF(Vorlane::ImageAB, currencyIcon)
    TEMPLATE_REF(Platform::Label, currencyAmount)

protected:
    void Initialize(Currencies::VirtualCurrencyType type, int amount) override;
};

} // namespace Vorlane::CurrenciesStore
