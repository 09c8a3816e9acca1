/*
 * Plays a store from a catalogue file and a map of orders kept in LocalStore. Start loads both,
 * keeps the definitions that the catalogue lists and delivers the orders still held; Checkout
 * writes a new order and passes it to the same Deliver. An order is closed when the listener
 * answers Complete or calls ConfirmPendingPurchase later. Subscriptions have no timer: their state
 * is worked out from the payment time and the number of periods whenever it is asked for.
 * Initialize comes first, because it sets the listener that the other steps call.
 */
#include "Platform/Services/Purchasing/LocalPurchasing.h"

#include "Platform/Data/Format.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Local/LocalFaults.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Native/SystemSheet.h"
#include "Platform/Services/Native/SystemTexts.h"

#include <QLocale>
#include <QUuid>

namespace Platform {
namespace {

constexpr auto catalogueFile = "Cloud/Store/Catalogue.json";
constexpr auto ordersKey = "purchasing.orders";
constexpr double paymentSeconds = 0.3;

SubscriptionInfo::Answer AnswerOf(bool yes)
{
    return yes ? SubscriptionInfo::Answer::Yes : SubscriptionInfo::Answer::No;
}

} // namespace

std::unique_ptr<Purchasing> Purchasing::CreateLocal()
{
    return std::make_unique<LocalPurchasing>();
}

void LocalPurchasing::Initialize(StoreListener& storeListener, std::vector<ProductDefinition> definitions)
{
    listener = &storeListener;
    Start(std::move(definitions)).Forget();
}

// Takes the definitions by value, because the coroutine runs on after Initialize has returned.
Task<> LocalPurchasing::Start(std::vector<ProductDefinition> definitions)
{
    co_await NextFrame();
    if (LocalFaults().contains(Fault::StoreStart)) {
        listener->OnStoreInitializeFailed(StoreFailureReason::PurchasingUnavailable, std::nullopt);
        co_return;
    }
    try {
        catalogue = FromJson<Catalogue>(Device::Content().ReadText(catalogueFile));
        // Stored orders that cannot be parsed leave the map as it is and the start goes on,
        // whereas an exception while the catalogue is read ends it.
        orders = TryFromJson<decltype(orders)>(LocalStore::Value(ordersKey).value_or(QString())).value_or(orders);
    } catch (const std::exception& error) {
        listener->OnStoreInitializeFailed(StoreFailureReason::NoProductsAvailable, error.what());
        co_return;
    }

    onSale = std::move(definitions);
    // Describe looks listings up with at(), which throws for an unknown id, so definitions without
    // a listing must go before Products or FindProduct reads onSale.
    std::erase_if(onSale, [this](const ProductDefinition& each) { return !catalogue.listings.contains(each.id); });
    listener->OnStoreInitialized();
    // Products returns a list of its own, so the loop is not disturbed when Deliver erases a
    // confirmed consumable from the orders.
    for (const StoreProduct& product : Products()) {
        if (IsHeld(product))
            Deliver(product);
    }
}

std::vector<StoreProduct> LocalPurchasing::Products() const
{
    std::vector<StoreProduct> products;
    for (const ProductDefinition& definition : onSale)
        products.push_back(Describe(definition));
    return products;
}

std::optional<StoreProduct> LocalPurchasing::FindProduct(const QString& productId) const
{
    const auto definition = std::ranges::find(onSale, productId, &ProductDefinition::id);
    return definition == onSale.end() ? std::nullopt : std::optional(Describe(*definition));
}

// The receipt is there exactly when the product has an order, and ConfirmPendingPurchase relies on
// that to tell whether there is anything to confirm.
StoreProduct LocalPurchasing::Describe(const ProductDefinition& definition) const
{
    const Listing& listing = catalogue.listings.at(definition.id);
    const double price = listing.price;
    std::optional<QString> receipt;
    if (const auto order = orders.find(definition.id); order != orders.end())
        receipt = JsonText({{"Store", "TestStore"}, {"TransactionID", order->second.transactionId.toStdString()}});
    return {
        .id = definition.id,
        .type = definition.type,
        .localizedTitle = listing.TitleIn(Device::Profile().LocaleLanguage()),
        .localizedPrice = price,
        .localizedPriceString = QLocale(Device::Profile().locale).toCurrencyString(price, catalogue.currencySymbol, 2),
        .isoCurrencyCode = catalogue.isoCurrencyCode,
        .receipt = receipt,
    };
}

bool LocalPurchasing::IsHeld(const StoreProduct& product) const
{
    if (!orders.contains(product.id))
        return false;
    const Order& order = orders.at(product.id);
    // An unconfirmed order is held whatever its type, since it still has to be delivered. Once
    // confirmed, a subscription is held until its last period ends: a monthly one with 7 periods,
    // paid on 1 January, until 1 August.
    return !order.confirmed || product.type != ProductType::Subscription ||
           DateTime::UtcNow() < EndOfPeriod(product.id, order.periods);
}

Task<> LocalPurchasing::Checkout(QString productId)
{
    using enum PurchaseFailureReason;
    co_await NextFrame();
    const std::optional<StoreProduct> product = FindProduct(productId);
    if (!product)
        co_return listener->OnPurchaseFailed(productId, ProductUnavailable, std::nullopt);
    // A store charges something or nothing at all: it never checks out a price of zero or less.
    if (!(product->localizedPrice > 0))
        co_return listener->OnPurchaseFailed(productId, ProductUnavailable, "The product has no price to charge");
    if (IsHeld(*product))
        co_return listener->OnPurchaseFailed(productId, DuplicateTransaction, std::nullopt);

    using enum SystemText;
    const QStringList choices{Format(SystemString(BuyFor), product->localizedPriceString), SystemString(Cancel)};
    // Only the first choice, index 0, buys; every other answer counts as cancelling.
    if (co_await SystemSheet::Ask(product->localizedTitle, CheckoutText(*product), choices) != 0)
        co_return listener->OnPurchaseFailed(productId, UserCancelled, std::nullopt);
    // Checked after the sheet has closed, so a connection lost while the player was deciding still
    // fails the payment.
    if (!Device::IsOnline() || LocalFaults().contains(Fault::Payment)) {
        co_await SystemSheet::Ask(SystemString(PaymentFailed), SystemString(NothingWasBought), {SystemString(Ok)});
        co_return listener->OnPurchaseFailed(productId, PaymentDeclined, "The payment did not go through");
    }

    // Replaces the order of a lapsed subscription, with a fresh transaction id, unconfirmed and
    // with the full number of periods. It is saved before the wait, so that if the app ends in
    // between, the next start finds the order and delivers it.
    orders[productId] = {.transactionId = QUuid::createUuid().toString(QUuid::Id128), .paidAt = DateTime::UtcNow()};
    SaveOrders();
    co_await WaitRealSeconds(paymentSeconds);
    // Looked up again, because the product read at the top was described before this order existed
    // and does not carry its receipt.
    Deliver(*FindProduct(productId));
}

QString LocalPurchasing::CheckoutText(const StoreProduct& product) const
{
    using enum SystemText;
    QString notice = SystemString(TestPurchase);
    if (product.type != ProductType::Subscription)
        return notice;
    const int months = catalogue.listings.at(product.id).periodMonths;
    const QString renewal = months == 1 ? SystemString(RenewsMonthly) : Format(SystemString(RenewsEveryMonths), months);
    return Format("{0}\n{1} {2}", notice, renewal,
                  Format(SystemString(EndsAfterRenewals), renewalsOfATestSubscription));
}

void LocalPurchasing::Deliver(const StoreProduct& product)
{
    // A copy, because confirming a consumable erases its order from the map.
    const Order order = orders.at(product.id);
    // When the app fails to take it, the order stays open for the next start.
    Log::Guard([&] {
        const StoreTransaction transaction{order.transactionId, product, order.confirmed};
        if (listener->ProcessPurchase(transaction) == PurchaseProcessingResult::Complete)
            ConfirmPendingPurchase(product.id);
    });
}

void LocalPurchasing::ConfirmPendingPurchase(const QString& productId)
{
    // An unknown product, or one without an order, is ignored; past this check at() finds the
    // order.
    const std::optional<StoreProduct> product = FindProduct(productId);
    if (!product || !product->receipt)
        return;
    if (product->type == ProductType::Consumable)
        orders.erase(productId);
    else
        orders.at(productId).confirmed = true;
    SaveOrders();
}

SubscriptionInfo LocalPurchasing::GetSubscriptionInfo(const QString& productId) const
{
    if (!orders.contains(productId))
        throw MissingProductId();
    if (LocalFaults().contains(Fault::SubscriptionInfo))
        throw SubscriptionInfoUnsupported();
    const int period = CurrentPeriod(productId);
    const DateTime expiry = EndOfPeriod(productId, period);
    // With 7 periods the answer on renewing is Yes in periods 1 to 6 and No in the last. A
    // cancelled subscription answers No at once, yet stays subscribed until its current period
    // ends.
    return {AnswerOf(DateTime::UtcNow() < expiry), AnswerOf(period < orders.at(productId).periods), expiry};
}

void LocalPurchasing::CancelSubscription(const QString& productId)
{
    // Makes the current period the last: cancelled in the third of 7, the order keeps 3 periods.
    // Without an order at() throws.
    orders.at(productId).periods = CurrentPeriod(productId);
    SaveOrders();
}

// Counts from the payment, not from the previous period: with 3 months to a period, period 2 ends
// 6 months after paidAt.
DateTime LocalPurchasing::EndOfPeriod(const QString& productId, int period) const
{
    return orders.at(productId).paidAt.AddMonths(period * catalogue.listings.at(productId).periodMonths);
}

int LocalPurchasing::CurrentPeriod(const QString& productId) const
{
    int period = 1;
    // Paid monthly from 1 January and asked on 10 March, periods 1 and 2 have ended on 1 February
    // and 1 March, so the answer is 3. The exact moment a period ends already belongs to the next
    // one.
    while (period < orders.at(productId).periods && EndOfPeriod(productId, period) <= DateTime::UtcNow())
        ++period;
    return period;
}

void LocalPurchasing::SaveOrders() const
{
    LocalStore::SetValue(ordersKey, ToJson(orders));
}

} // namespace Platform
