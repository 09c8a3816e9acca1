#pragma once

#include "Platform/Widgets/Toggle.h"
#include "Runtime/CurrenciesStore/VCStoreConfig.h"

namespace Vorlane::CurrenciesStore {

/// Buys the product of this id.
using PurchaseAction = std::function<void(const QString&)>;

/// The packs of one currency, shown while its toggle is on.
class AVCStorePage : public Behaviour {
    Q_OBJECT

public:
    /// The configuration outlives the page.
    virtual void Init(const IAP::UI::VCStoreCurrencyConfig& pageConfig, const PurchaseAction& purchaseAction);

    TEMPLATE_REF(Platform::Toggle, toggle)
    /// Everything that can be seen of the page.
    TEMPLATE_REF(Platform::Node, canvasGroup)

protected:
    /// The product of one of this page's packs was bought.
    virtual void OnLocalProductPurchased(const IAP::UI::VCStorePackConfig& /*item*/) {}

    /// Whether the product pays each of the currencies that its pack would show. Warns when not.
    static bool Pays(const QString& productId, std::initializer_list<Currencies::VirtualCurrencyType> currencies);

private:
    void OnPurchaseCompleted(const QString& productId);

    const IAP::UI::VCStoreCurrencyConfig* config = nullptr;
};

} // namespace Vorlane::CurrenciesStore
