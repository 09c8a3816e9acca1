/*
 * Opens the currency store as a bottom sheet, with a tab and a page for each configured currency,
 * and runs the purchases started from its packs. Show checks the connection, the prices and the
 * focused currency before anything is built. Tabs drive pages: a tab that goes on selects its page
 * and turns the shared currency counter to its currency. That counter is borrowed in Init and
 * given back on closing or when building fails. A click on a pack returns through the action
 * handed to its page and ends in PurchaseProduct, which keeps the blocker up until the purchase is
 * over.
 */
#include "Runtime/CurrenciesStore/UI/VCStore.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/ScreenCanvas.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/CurrenciesStore/UI/AVCStorePage.h"
#include "Runtime/CurrenciesStore/UI/VCStoreTab.h"
#include "Runtime/IAP/IAPController.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Online/OnlineStatusController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/VL_ConfirmationPopup.h"

#include <algorithm>

namespace Vorlane::CurrenciesStore {

TEMPLATE_TYPE(VCStore);

using Currencies::VirtualCurrenciesController;
using Currencies::VirtualCurrencyType;
using IAP::IAPController;
using IAP::UI::VCStoreConfig;
using IAP::UI::VCStoreCurrencyConfig;
using UI::ModalManager;

namespace {

constexpr double blockerFadeSeconds = 0.3;

// The member's initializer does the reading, so the config is fetched when the object is made.
struct KeptConfig {
    VCStoreConfig config =
        RemoteConfigController::GetRCValueForObject<VCStoreConfig>(RCVorlaneInternal::RCVL_VCSTORE_CONFIG);
};

Task<ConfirmationOption> ShowUnavailablePrompt(VL_Localization_Key message)
{
    return ModalManager::RequestConfirmationPrompt(VL_Localization_Key::VL_Generic_Error_Title, message,
                                                   ConfirmationOption::OK, "ERROR")
        .SetSmallPopup()
        .ShowAsync();
}

} // namespace

const VCStoreConfig& VCStore::Config()
{
    return PerRun<KeptConfig>().config;
}

Task<VCStore*> VCStore::Show(std::optional<VirtualCurrencyType> vcFocused)
{
    const VirtualCurrencyType focused = vcFocused.value_or(VirtualCurrenciesController::DefaultCurrency());
    const bool sells =
        std::ranges::any_of(Config().CurrencyConfigs, [&](const auto& each) { return each.first == focused; });
    if (!sells && OnlineStatusController::Connected())
        Debug::LogWarning("The store does not open on " + ToString(focused) + ", which it does not sell", this);
    // TryInit stands last so that no tab or page is made, and no counter borrowed, when an earlier
    // check has failed.
    if (!OnlineStatusController::Connected() || !IAPController::IsStoreReady() || !sells || !TryInit(focused)) {
        // Only a store that does not answer is a matter of the connection.
        using enum VL_Localization_Key;
        co_await ShowUnavailablePrompt(sells || !OnlineStatusController::Connected()
                                           ? VL_Generic_Error_Message_Store
                                           : VL_VCStore_Error_Nothing_For_Sale);
        Destroy(bottomSheet->node()); // It was never shown, so there is nothing to hide.
        co_return nullptr;
    }

    co_await bottomSheet->ShowAsync();
    // The player may have closed the sheet while it was still rising.
    if (bottomSheet->IsHidden())
        co_return nullptr;
    // OnClosed switches this off, so setting it for a sheet that has already closed would leave it
    // on.
    IAPController::SetPurchaseRewardAnimated(true);
    co_return this;
}

bool VCStore::TryInit(VirtualCurrencyType focused)
{
    try {
        Init(focused);
        return true;
    } catch (const std::exception& error) {
        // A page that cannot be made: the store does not open without it, nor keeps the counter.
        Debug::LogException(error, this);
        if (vcDisplayer)
            vcDisplayer->GiveBack();
        return false;
    }
}

void VCStore::Init(VirtualCurrencyType focused)
{
    const auto& currencies = Config().CurrencyConfigs;
    for (const auto& [currency, config] : currencies) {
        tabs[currency] = CreateTab(*config);
        pages[currency] = CreatePage(*config);
    }
    // A single currency leaves nothing to choose, so the row of tabs is hidden.
    tabsToggleGroup->node()->SetActive(currencies.size() > 1);

    vcDisplayer = Currencies::UI::VCDisplayer::MainVCDisplayer();
    // Switching the tab on runs OnCurrencyTabChange, which looks up the page and shows the
    // counter. All pages and the counter must therefore be in place before this line.
    tabs.at(focused)->SetIsOn(true);
    IAPController::SetStoreVCDisplayer(vcDisplayer);
    bottomSheet->OnHiddenAction = [this] { OnClosed(); };
}

Toggle* VCStore::CreateTab(const VCStoreCurrencyConfig& config)
{
    auto* tab = Instantiate<VCStoreTab>(tabTemplate.data(), tabsToggleGroup->node());
    tab->Init(config);
    tab->toggle->SetGroup(tabsToggleGroup);
    // The tab that goes off reports a change too. Only the one that goes on is acted upon, so a
    // switch is handled once.
    tab->toggle->ValueChanged.Subscribe(this, [this, currency = config.CurrencyType](bool on) {
        if (on)
            OnCurrencyTabChange(currency);
    });
    return tab->toggle;
}

Toggle* VCStore::CreatePage(const VCStoreCurrencyConfig& config)
{
    auto* page = Instantiate<AVCStorePage>(VirtualCurrenciesController::GetVCStorePageTemplate(config.CurrencyType),
                                           pagesToggleGroup->node());
    // The action returns nothing to wait for, so the purchase runs on by itself. PurchaseProduct
    // catches its standard exceptions for that reason.
    page->Init(config, [this](const QString& productId) { PurchaseProduct(productId).Forget(); });
    page->toggle->SetGroup(pagesToggleGroup);
    page->toggle->ValueChanged.Subscribe(page, [page](bool /*on*/) {
        Debug::Log(Format("[{0}] Page Changed to {1}", "VCStore", page->node()->objectName()));
    });
    return page->toggle;
}

void VCStore::OnCurrencyTabChange(VirtualCurrencyType currency)
{
    Debug::Log(Format("[{0}] Tab Changed to {1}", "VCStore", tabs.at(currency)->objectName()));
    activeCurrency = currency;
    // The pages share a toggle group of their own, so this also switches the previous page off.
    pages.at(currency)->SetIsOn(true);
    ShowActiveCurrencyAboveSheet();
}

void VCStore::ShowActiveCurrencyAboveSheet()
{
    if (!vcDisplayer)
        return;
    vcDisplayer->RegisterCanvasSorting(ScreenCanvas::Around(node()));
    vcDisplayer->ShowVC(activeCurrency, /*animate=*/true).Forget();
}

// The id is taken by value because the coroutine outlives the call, and a reference could dangle
// once it is suspended.
Task<> VCStore::PurchaseProduct(QString productId)
{
    OnBeforePurchase();
    // A failed purchase is logged and goes no further, so that OnAfterPurchase still runs.
    // Otherwise the blocker would stay over the sheet.
    try {
        co_await IAPController::PurchaseProductAsync(productId);
    } catch (const std::exception& error) {
        Debug::LogException(error, this);
    }
    OnAfterPurchase();
}

void VCStore::OnBeforePurchase()
{
    Debug::Log("[VCStore] OnBeforePurchase");
    // A fade-out from the last purchase may still be running, and its completion would switch the
    // blocker off in the middle of this one.
    Tween::CancelAll(blocker);
    blocker->SetActive(true);
    Tween::Alpha(blocker, 1, blockerFadeSeconds);
}

void VCStore::OnAfterPurchase()
{
    Debug::Log("[VCStore] OnAfterPurchase");
    Tween::CancelAll(blocker);
    // The blocker stays active until it has faded out, since switching it off at once would cut
    // the fade short.
    Tween::Alpha(blocker, 0, blockerFadeSeconds).OnComplete([this] { blocker->SetActive(false); });
    // The payout's flight has borrowed the counter and given it back to the top bar.
    ShowActiveCurrencyAboveSheet();
}

void VCStore::OnClosed()
{
    if (vcDisplayer)
        vcDisplayer->GiveBack();
    IAPController::SetPurchaseRewardAnimated(false);
    // The promotion comes last, after the counter is back and the reward animation is off.
    TryShowFreeVCPromoPopup();
}

void VCStore::TryShowFreeVCPromoPopup()
{
    const QString& productId = Config().FreeProductPromoted;
    const IAP::Payout* payout = IAPController::GetPayoutForProduct(productId);
    // No promoted product, or one without a payout, means no popup.
    if (productId.isEmpty() || !payout)
        return;
    // The popup names one currency, so only the amount of the product's main one is shown. If the
    // payout holds none of it, nothing opens.
    const VirtualCurrencyType currency = IAPController::GetProductMainCurrency(productId);
    if (const std::optional<int> amount = payout->AmountOf(currency))
        ModalManager::RequestFreeVCPopup(currency, *amount);
}

} // namespace Vorlane::CurrenciesStore

#include "moc_VCStore.cpp"
