// The part of IAPController that follows subscriptions and pays their renewals.

#include "Platform/Data/Format.h"
#include "Platform/Data/Json.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Services.h"
#include "Runtime/Currencies/UI/VCDisplayer.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/IAP/IAPController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserWallet.h"

namespace Vorlane::IAP {
namespace {

// While debugging is active, a renewal falls due this long after it is registered, whatever expiry
// the store reports.
constexpr double debugRenewalMinutes = 5;

// The one part of a receipt's JSON that the error below quotes; it stays empty for a receipt that
// does not parse.
struct Receipt {
    QString Store;

    RECORD_FIELDS(Store)
};

/// None for a product that is not owned and, after an error in the log, when the store cannot tell.
std::optional<SubscriptionInfo> SubscriptionOf(const std::optional<StoreProduct>& product)
{
    if (!product || !product->receipt)
        return std::nullopt;
    try {
        return Services::Get<Purchasing>().GetSubscriptionInfo(product->id);
    } catch (const SubscriptionInfoUnsupported&) {
        IAPController::instance().LogError(
            Format("IAP : Couldn't retrieve subscription information because your current store is not supported. "
                   "Your store: \"{0}\". The App Store, Google Play Store or Amazon Store is needed.",
                   TryFromJson<Receipt>(*product->receipt).value_or(Receipt()).Store));
    } catch (const MissingProductId&) {
        IAPController::instance().LogError("IAP : Subscription id dosnt exist.");
    }
    // After a caught error the result is the same as for a product that is not owned, so
    // IsSubscribedTo answers false for both.
    return std::nullopt;
}

} // namespace

bool IAPController::IsSubscribedTo(const QString& productId)
{
    return IsSubscribedTo(GetProduct(productId));
}

bool IAPController::IsSubscribedTo(const std::optional<StoreProduct>& product)
{
    // Checked before the warning, since without a ready store a missing product says nothing about
    // the id.
    if (!IsStoreReady())
        return false;
    if (!product)
        instance().LogWarning("IAP : Subscription product does not exist");
    const std::optional<SubscriptionInfo> subscription = SubscriptionOf(product);
    // Any answer but a plain Yes counts as not subscribed, and so does a missing product, for
    // which SubscriptionOf gives none.
    return subscription && subscription->isSubscribed == SubscriptionInfo::Answer::Yes;
}

QStringList IAPController::ActiveSubscriptions()
{
    QStringList active;
    for (const auto& [id, product] : instance().iapConfig.Products) {
        if (product.ProductType == ProductType::Subscription && IsSubscribedTo(id))
            active.append(id);
    }
    return active;
}

bool IAPController::IsVIP()
{
    // Worked out anew on each call; a subscription without a payout entry does not count.
    return std::ranges::any_of(ActiveSubscriptions(), [](const QString& id) {
        const Payout* payout = GetPayoutForProduct(id);
        return payout && payout->VIP;
    });
}

void IAPController::RegisterSubscriptionRenewalDate(const QString& productId)
{
    const std::optional<SubscriptionInfo> subscription = SubscriptionOf(GetProduct(productId));
    if (!subscription)
        return;

    DateTime renewal = subscription->expireDate.ToUniversalTime();
    // Debugging comes first, so even a subscription that does not renew itself gets a date then.
    if (DebugController::IsDebugActive()) {
        renewal = DateTime::UtcNow().AddMinutes(debugRenewalMinutes);
    } else if (subscription->isAutoRenewing != SubscriptionInfo::Answer::Yes) {
        // The date of the last renewal, which has just been paid, would otherwise be paid again at every start.
        if (UserData::wallet().IsSubscriptionRenewalDatePassed(productId))
            ClearSubscriptionRenewalDate(productId);
        // A date still ahead is left as it is, and no new one is planned.
        return;
    }

    UserData::wallet().SetSubscriptionRenewalDateUTC(productId, renewal);
    // The two log lines differ only while debugging: the first gives the date just stored, the
    // second the store's own expiry.
    for (const DateTime date : {renewal, subscription->expireDate})
        Log(Format("Subscription {0} renewal planned for {1} local time", productId, date.ToLocalTime()));
}

Task<> IAPController::CheckForSubscriptionsRenewals()
{
    Log("Checking for subscriptions renewals");
    for (const StoreProduct& product : Services::Get<Purchasing>().Products()) {
        // Awaited one by one, so one subscription's payout ends before the next is looked at.
        if (product.type == ProductType::Subscription)
            co_await CheckForSubscriptionRenewal(product.id);
    }
}

Task<> IAPController::CheckForSubscriptionRenewal(QString productId)
{
    Log("Checking for subscription " + productId + " renewal");
    // Needs a ready store: before that IsSubscribedTo is false for every product, and the date
    // would be cleared. For a subscriber, a date still ahead changes nothing.
    if (!IsSubscribedTo(productId))
        ClearSubscriptionRenewalDate(productId);
    else if (UserData::wallet().IsSubscriptionRenewalDatePassed(productId))
        co_await GrantSubscriptionRenewalPayout(productId);
}

Task<> IAPController::GrantSubscriptionRenewalPayout(QString productId)
{
    Log("Subscription " + productId + " payout granted (successful renewal)");
    // The payout comes first, so that the counters then show the balance with it; without a main
    // displayer it is granted all the same.
    co_await GrantPayout(productId);
    if (auto* counters = Currencies::UI::VCDisplayer::MainVCDisplayer())
        co_await Settled(counters->ShowDefaultVC(/*animate=*/true));
}

void IAPController::ClearSubscriptionRenewalDate(const QString& productId)
{
    UserData::wallet().ClearSubscriptionRenewalDate(productId);
    Log("Subscription " + productId + " cleared");
}

void IAPController::RestoreSubscriptionPayouts()
{
    // Not awaited, so no grant holds up the next. As this runs whenever the connection returns,
    // `restore` has to stay true, or currency would be paid again each time.
    for (const QString& productId : ActiveSubscriptions())
        GrantPayoutInternal(productId, /*restore=*/true, /*animate=*/false).Forget();
}

} // namespace Vorlane::IAP
