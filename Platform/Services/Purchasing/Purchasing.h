#pragma once

#include "Platform/Data/DateTime.h"
#include "Platform/Data/EnumNames.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Platform {

NAMED_ENUM(ProductType, Consumable, NonConsumable, Subscription);
NAMED_ENUM(StoreFailureReason, PurchasingUnavailable, NoProductsAvailable);
NAMED_ENUM(PurchaseFailureReason, PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined,
           DuplicateTransaction);

/// A product that the app asks the store for.
struct ProductDefinition {
    QString id;
    ProductType type = ProductType::Consumable;
};

/// What the store says of a product at the moment it is asked.
struct StoreProduct {
    QString id;
    ProductType type = ProductType::Consumable;
    /// In the device's language, as the store lists the product.
    QString localizedTitle;
    double localizedPrice = 0;
    QString localizedPriceString;
    QString isoCurrencyCode;
    /// The record of its purchase, a JSON object; none unless the player owns the product.
    std::optional<QString> receipt;
};

/// A payment, as the store delivers it.
struct StoreTransaction {
    QString id;
    StoreProduct product;
    /// The app has confirmed it before: the store only reminds it of what the player owns.
    bool isRestored = false;
};

/// A pending transaction is delivered again at every start, until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

struct SubscriptionInfo {
    enum class Answer { Yes, No, Unsupported };

    Answer isSubscribed = Answer::No;
    Answer isAutoRenewing = Answer::No;
    DateTime expireDate;
};

/// The store that issued a receipt tells nothing about subscriptions.
struct SubscriptionInfoUnsupported : std::runtime_error {
    SubscriptionInfoUnsupported() : runtime_error("The store gives no subscription information") {}
};

struct MissingProductId : std::runtime_error {
    MissingProductId() : runtime_error("No purchase has this product id") {}
};

/// Receives the store's answers, always on a later frame than the request.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    /// What the player owns, and what was paid for but never confirmed, is delivered in the same frame.
    virtual void OnStoreInitialized() = 0;
    virtual void OnStoreInitializeFailed(StoreFailureReason reason, const std::optional<QString>& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreTransaction& transaction) = 0;
    virtual void OnPurchaseFailed(const QString& productId, PurchaseFailureReason reason,
                                  const std::optional<QString>& message) = 0;
};

/// The phone's store, which takes the player's money and remembers what they own.
class Purchasing {
public:
    virtual ~Purchasing() = default;
    static std::unique_ptr<Purchasing> CreateLocal();

    /// Once per run. The listener lasts as long as the run.
    virtual void Initialize(StoreListener& listener, std::vector<ProductDefinition> definitions) = 0;

    /// Those of the defined products that the store sells, in the order of their definitions.
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual std::optional<StoreProduct> FindProduct(const QString& productId) const = 0;
    /// For an owned subscription. Throws `SubscriptionInfoUnsupported` or `MissingProductId`.
    virtual SubscriptionInfo GetSubscriptionInfo(const QString& productId) const = 0;

    /// Ends in either `ProcessPurchase` or `OnPurchaseFailed`.
    virtual void InitiatePurchase(const QString& productId) = 0;
    /// Confirming a consumable uses it up, so that it can be bought again.
    virtual void ConfirmPendingPurchase(const QString& productId) = 0;
};

} // namespace Platform
