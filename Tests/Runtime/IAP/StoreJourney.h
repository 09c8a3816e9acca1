/*
 * Drives the store by taps and reads the balances straight from the currency controller, so a test
 * compares what was paid and not what a counter shows. Tests call OpenStore first; OpenCheckout
 * then stops at the open checkout, where an app can be cut off, and Buy goes through to the end.
 */
#pragma once

#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Tests/Runtime/Ads/AdsJourney.h"

namespace Testing {

/// The app with the shipped products, bought by taps.
class StoreJourney : public AdsJourney {
protected:
    using Currency = Vorlane::Currencies::VirtualCurrencyType;

    static constexpr int startGems = 50;
    static constexpr int startRolls = 3;
    static constexpr auto checkoutBuy = "system-0";
    static constexpr auto checkoutCancel = "system-1";

    static int Balance(Currency currency)
    {
        return Vorlane::Currencies::VirtualCurrenciesController::GetCurrency(currency).amount();
    }
    static int Gems() { return Balance(Currency::GEMS); }
    static int Rolls() { return Balance(Currency::EXTRA_ROLL); }

    void OpenStore(Currency page = Currency::GEMS)
    {
        // Opened through the gems' button whatever page is wanted, and the tab then changes to
        // that page.
        Tap("add-GEMS");
        Tap("VCStoreTab_" + Platform::ToString(page));
        Wait(0.5);
    }

    void OpenCheckout(const QString& productId)
    {
        ScrollTo("pack-" + productId);
        Tap("pack-" + productId);
        WaitFor([&] { return CanTap(checkoutBuy); }, "the checkout");
    }

    void Buy(const QString& productId)
    {
        OpenCheckout(productId);
        Tap(checkoutBuy);
        WaitForStore();
    }

    /// Waits until the store takes taps again, and its packs and counter have come to rest.
    void WaitForStore()
    {
        WaitFor([&] { return CanTap("VCStoreTab_GEMS"); }, "the end of the purchase");
        Wait(0.5);
    }

    void RestartAfter(std::chrono::seconds absence)
    {
        // The clock moves while the app is closed, so the next start meets the whole absence at
        // once.
        Close();
        *setup.now += absence;
        StartAtHome();
    }
};

} // namespace Testing
