#pragma once

#include "Platform/Engine/Templates.h"
#include "Runtime/CurrenciesStore/UI/AVCStorePage.h"

namespace Vorlane::CurrenciesStore {

/// The welcome pack while it is on offer, then the extra-roll packs.
class VCStoreExtraRollPage : public AVCStorePage {
    Q_OBJECT

public:
    void Init(const IAP::UI::VCStoreCurrencyConfig& pageConfig, const PurchaseAction& purchaseAction) override;

    TEMPLATE_REF(Platform::Node, itemsRoot)
    TEMPLATE_REF(QQmlComponent, extraRollPackTemplate)
    TEMPLATE_REF(QQmlComponent, welcomePackTemplate)
    TEMPLATE_REF(QQmlComponent, freePackTemplate)

private:
    /// Creates nothing for a product that cannot be bought.
    template <class Config>
    void CreatePack(Template* look, const Config& pack, const PurchaseAction& purchaseAction);
};

} // namespace Vorlane::CurrenciesStore
