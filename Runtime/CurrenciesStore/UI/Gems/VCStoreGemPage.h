/*
 * Declares the gem page, with the areas and the tile templates that it fills from its
 * configuration.
 */
#pragma once

#include "Platform/Engine/Templates.h"
#include "Runtime/CurrenciesStore/UI/AVCStorePage.h"

namespace Vorlane::CurrenciesStore {

/// Gem packs, small and large, and gem subscriptions.
class VCStoreGemPage : public AVCStorePage {
    Q_OBJECT

public:
    void Init(const IAP::UI::VCStoreCurrencyConfig& pageConfig, const PurchaseAction& purchaseAction) override;

    // After Init, an area is active only if it has a tile.
    TEMPLATE_REF(Platform::Node, gemPackSmallRoot)
    TEMPLATE_REF(Platform::Node, gemPackBigRoot)
    TEMPLATE_REF(Platform::Node, activeSubsRoot)
    TEMPLATE_REF(QQmlComponent, gemPackItem_Small)
    TEMPLATE_REF(QQmlComponent, gemPackItem_Big)
    TEMPLATE_REF(QQmlComponent, gemSubscriptionItem)

protected:
    void OnLocalProductPurchased(const IAP::UI::VCStorePackConfig& item) override;

private:
    // May make no tile at all. An empty action gives a tile whose button does nothing.
    void CreatePack(const IAP::UI::VCStorePackConfig& item, const PurchaseAction& purchaseAction);
};

} // namespace Vorlane::CurrenciesStore
