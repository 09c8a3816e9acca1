#pragma once

#include "Platform/Data/Record.h"
#include "Platform/Engine/Task.h"
#include "Platform/Services/Purchasing/Purchasing.h"

#include <QObject>

#include <map>

namespace Platform {

/// A store that charges nothing. It sells what "Cloud/Store/Catalogue.json" of the content lists, through a checkout
/// sheet, and keeps its orders across runs.
///
/// Like a phone's store it starts from what it last knew, but sells nothing while the device is offline. It obeys
/// `Fault::StoreStart`, `Fault::Payment` and `Fault::SubscriptionInfo`.
class LocalPurchasing : public QObject, public Purchasing {
public:
    /// A subscription that nobody cancels lapses after this many renewals.
    static constexpr int renewalsOfATestSubscription = 6;

    void Initialize(StoreListener& storeListener, std::vector<ProductDefinition> definitions) override;
    std::vector<StoreProduct> Products() const override;
    std::optional<StoreProduct> FindProduct(const QString& productId) const override;
    SubscriptionInfo GetSubscriptionInfo(const QString& productId) const override;
    void InitiatePurchase(const QString& productId) override { Checkout(productId).Forget(); }
    void ConfirmPendingPurchase(const QString& productId) override;

    /// What a player does in the store's own app: the subscription runs to the end of the period that is paid for.
    void CancelSubscription(const QString& productId);

private:
    struct Listing {
        /// In English, and in the other languages under their two-letter codes.
        QString title;
        std::map<QString, QString> titles;
        double price = 0;
        /// Of a subscription.
        int periodMonths = 1;

        RECORD_FIELDS(title, titles, price, periodMonths)

        /// English when the listing has no title in that language.
        [[nodiscard]] const QString& TitleIn(const QString& language) const
        {
            const auto translated = titles.find(language);
            return translated == titles.end() ? title : translated->second;
        }
    };

    struct Catalogue {
        QString isoCurrencyCode;
        QString currencySymbol;
        std::map<QString, Listing> listings;

        RECORD_FIELDS(isoCurrencyCode, currencySymbol, listings)
    };

    struct Order {
        QString transactionId;
        DateTime paidAt;
        bool confirmed = false;
        /// How many periods a subscription runs in all.
        int periods = 1 + renewalsOfATestSubscription;

        RECORD_FIELDS(transactionId, paidAt, confirmed, periods)
    };

    Task<> Start(std::vector<ProductDefinition> definitions);
    Task<> Checkout(QString productId);
    QString CheckoutText(const StoreProduct& product) const;
    void Deliver(const StoreProduct& product);

    StoreProduct Describe(const ProductDefinition& definition) const;
    /// Whether the player still has, or is still owed, something of an order for this product.
    bool IsHeld(const StoreProduct& product) const;
    DateTime EndOfPeriod(const QString& productId, int period) const;
    /// Counted from 1; the last one once the subscription has lapsed.
    int CurrentPeriod(const QString& productId) const;
    void SaveOrders() const;

    StoreListener* listener = nullptr;
    Catalogue catalogue;
    std::vector<ProductDefinition> onSale;
    /// The latest order of each product; a consumable has one only until it is confirmed.
    std::map<QString, Order> orders;
};

} // namespace Platform
