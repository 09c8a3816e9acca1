#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/IAP/IAPConfig.h"
#include "Runtime/IAP/Payout.h"
#include "Runtime/IAP/PurchaseData.h"

namespace Vorlane::Currencies::UI {
class VCDisplayer;
}

namespace Vorlane::IAP {

/// Sells the in-app products and grants their payouts, once each, also when the app ends in the middle of a purchase.
///
/// The catalogue and the payouts are read at set-up. Until the store has answered, and for good when it fails to
/// start, there is no product, no subscription and no purchase.
class IAPController : public BaseService<IAPController>, private StoreListener {
public:
    /// Raised with the product's id after every successful `PurchaseProductAsync`.
    static inline Event<QString> PurchaseCompleted;
    /// Reserved: nothing raises it.
    static inline Event<> VIPStatusChange;

    /// Buys the product or, when the store has no price for it, earns it with a video. True once it is paid out.
    static Task<bool> PurchaseProductAsync(QString productId);
    /// Does nothing: the store delivers what the player owns at every start.
    static void RestorePurchases() {}

    static bool IsStoreReady() { return instance().storeInitialized.value_or(false); }
    static std::optional<StoreProduct> GetProduct(const QString& productId);
    /// Sold for money. A product that the store does not know, or gives for nothing, is earned with a video instead.
    static bool HasPrice(const std::optional<StoreProduct>& product) { return product && product->localizedPrice > 0; }
    /// A price below zero (or none at all) is a fault of the store's listing: the product is neither sold nor given.
    static bool HasRefusedPrice(const std::optional<StoreProduct>& product)
    {
        return product && !(product->localizedPrice >= 0);
    }
    /// False for what the player owns or is subscribed to.
    static bool IsProductAvailableForPurchase(const QString& productId);
    static bool IsProductAvailableForPurchase(const std::optional<StoreProduct>& product);

    /// Null when the product has none.
    static const Payout* GetPayoutForProduct(const QString& productId);
    /// The default currency, unless the product pays only others: then the first of those.
    static Currencies::VirtualCurrencyType GetProductMainCurrency(const QString& productId);
    static Task<> GrantPayout(const QString& productId);

    /// While this is set, currency flies to the store's counter before it is added.
    static bool PurchaseRewardAnimated() { return instance().purchaseRewardAnimated; }
    static void SetPurchaseRewardAnimated(bool animated) { instance().purchaseRewardAnimated = animated; }
    static void SetStoreVCDisplayer(Currencies::UI::VCDisplayer* displayer);

    static void RequestRemoveAds();
    static bool RemoveAdsProductExist() { return !RemoveAdsProductId().isEmpty(); }
    static QString RemoveAdsProductId() { return instance().payoutsConfig.DefaultRemoveAdsProduct; }
    static std::optional<ProductType> RemoveAdsProductType() { return instance().removeAdsProductType; }

    /// Whether an active subscription makes the player a VIP, who sees no ads.
    static bool IsVIP();
    static QStringList ActiveSubscriptions();
    static bool IsSubscribedTo(const QString& productId);
    static bool IsSubscribedTo(const std::optional<StoreProduct>& product);

    /// None unless a paid purchase of the product is in progress.
    static std::optional<PurchaseStatus> GetPurchaseStatus(const QString& productId);

protected:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;

private:
    void LoadConfigs();
    std::vector<ProductDefinition> ProductDefinitions() const;

    void OnStoreInitialized() override { storeInitialized = true; }
    void OnStoreInitializeFailed(StoreFailureReason reason, const std::optional<QString>& message) override;
    PurchaseProcessingResult ProcessPurchase(const StoreTransaction& transaction) override;
    void OnPurchaseFailed(const QString& productId, PurchaseFailureReason reason,
                          const std::optional<QString>& message) override;

    Task<bool> PurchaseProductInternal(QString productId);
    Task<bool> EarnWithVideo(QString productId);
    void CompletePurchase(const StoreTransaction& transaction);
    Task<> WaitForOutcome(QString productId);
    void ResumePendingPurchases();
    Task<> ResumePurchase(QString productId, PurchaseStatus leftAt);

    /// A restore grants only what lasts: no currency and no temporary removal of ads.
    Task<> GrantPayoutInternal(QString productId, bool restore, bool animate);
    void ApplyPayout(const Payout& payout, bool restore);
    void RestorePayoutPurchase(const QString& productId);

    // Each of these saves the file.
    void AddPurchaseStatus(const QString& productId);
    /// Changes nothing for a product without an entry.
    void UpdatePurchaseStatus(const QString& productId, PurchaseStatus status);
    void RmvPurchaseStatus(const QString& productId);

    void RegisterSubscriptionRenewalDate(const QString& productId);
    Task<> CheckForSubscriptionsRenewals();
    Task<> CheckForSubscriptionRenewal(QString productId);
    Task<> GrantSubscriptionRenewalPayout(QString productId);
    void ClearSubscriptionRenewalDate(const QString& productId);
    void RestoreSubscriptionPayouts();
    void OnConnectionRestored() { RestoreSubscriptionPayouts(); }

    IAPConfig iapConfig;
    PayoutsConfig payoutsConfig;
    std::optional<ProductType> removeAdsProductType;
    ObjectLocalFile<PurchaseData> purchaseDataFile{"PurchaseData"};
    /// None until the store has answered.
    std::optional<bool> storeInitialized;
    /// What a developer wants to be able to buy again.
    QStringList DEBUG_ProductIdToConsume;
    bool purchaseRewardAnimated = false;
    Ref<Currencies::UI::VCDisplayer> storeVCDisplayer;
};

} // namespace Vorlane::IAP
