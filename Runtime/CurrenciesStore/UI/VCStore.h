#pragma once

#include "Platform/Engine/Templates.h"
#include "Platform/Widgets/Toggle.h"
#include "Runtime/Currencies/UI/VCDisplayer.h"
#include "Runtime/CurrenciesStore/VCStoreConfig.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowBottomSheet.h"

namespace Vorlane::CurrenciesStore {

/// The currency store: a sheet with a tab and a page for each currency. `ModalManager::RequestVCStore` opens it.
class VCStore : public Behaviour {
    Q_OBJECT

public:
    /// Read at its first use and kept for the run.
    static const IAP::UI::VCStoreConfig& Config();
    static void TryShowFreeVCPromoPopup();

    /// Opens on the page of `vcFocused`, by default that of the default currency. Null, after an error prompt, while
    /// offline, without prices, for a currency that it has no page for, or when a tab or a page cannot be made.
    Task<VCStore*> Show(std::optional<Currencies::VirtualCurrencyType> vcFocused);
    Task<> PurchaseProduct(QString productId);

    TEMPLATE_REF(Vorlane::UI::VL_ModalWindowBottomSheet, bottomSheet)
    TEMPLATE_REF(QQmlComponent, tabTemplate)
    /// The tabs and the pages go under the nodes of their groups.
    TEMPLATE_REF(Platform::ToggleGroup, tabsToggleGroup)
    TEMPLATE_REF(Platform::ToggleGroup, pagesToggleGroup)
    /// Covers the sheet during a purchase.
    TEMPLATE_REF(Platform::Node, blocker)

private:
    /// False, with the failure logged, when a tab or a page cannot be made.
    bool TryInit(Currencies::VirtualCurrencyType focused);
    /// The focused currency is one that the store sells.
    void Init(Currencies::VirtualCurrencyType focused);
    Toggle* CreateTab(const IAP::UI::VCStoreCurrencyConfig& config);
    Toggle* CreatePage(const IAP::UI::VCStoreCurrencyConfig& config);
    void OnCurrencyTabChange(Currencies::VirtualCurrencyType currency);
    void ShowActiveCurrencyAboveSheet();
    void OnBeforePurchase();
    void OnAfterPurchase();
    void OnClosed();

    /// Null on a screen without a top bar.
    Ref<Currencies::UI::VCDisplayer> vcDisplayer;
    std::map<Currencies::VirtualCurrencyType, Toggle*> tabs;
    std::map<Currencies::VirtualCurrencyType, Toggle*> pages;
    Currencies::VirtualCurrencyType activeCurrency = Currencies::VirtualCurrencyType::GEMS;
};

} // namespace Vorlane::CurrenciesStore
