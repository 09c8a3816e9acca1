/*
 * Sells products through the store and pays out what they are worth, with a saved status for each
 * open purchase so that it survives the end of the app. A purchase is saved as PENDING before the
 * store is asked, becomes COMPLETED when ProcessPurchase accepts the transaction, and ends as
 * PAYOUT_GRANTED or FAILED. PurchaseProductInternal waits for that end and removes the entry.
 * Entries left by an earlier run are taken up by ResumePurchase instead. SetupInternal has to run
 * before InitializeInternal, which needs the configuration and the saved entries.
 */
#include "Runtime/IAP/IAPController.h"

#include "Platform/Data/Format.h"
#include "Platform/Device/Device.h"
#include "Platform/Device/Folder.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Services.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Animation/AnimationController.h"
#include "Runtime/Currencies/UI/VCDisplayer.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/Files/SaveJournal.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Online/OnlineStatusController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/UserDataHelpers/UserWallet.h"

#include <QLocale>

namespace Vorlane::IAP {

using Currencies::VirtualCurrenciesController;
using enum PurchaseStatus;

namespace {

constexpr double resumeTimeoutSeconds = 120;

void ReportPurchase(const StoreProduct& product)
{
    QLocale culture(Device::Profile().locale);
    // Leaves the decimal sign of the locale but no thousands separators: 1234.5 is reported as
    // "1234,5" in German and not as "1.234,5".
    culture.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString revenue = culture.toString(product.localizedPrice, 'f', QLocale::FloatingPointShortest);
    AnalyticsController::OnPurchaseValidated(product.isoCurrencyCode, revenue, product.id, "gems_pack", 1);
}

/// Logs it when not.
bool CanPayOut(const QString& productId)
{
    if (IAPController::GetPayoutForProduct(productId))
        return true;
    IAPController::instance().LogError("IAP : Product '" + productId + "' has no payout");
    return false;
}

/// The records that a payout changes, or that tell it from the next: a purchase that one of them could not keep would
/// be paid for and lost.
bool CanKeepAPayout(const SavedFile& purchaseData)
{
    const SavedFile* records[] = {&UserData::wallet().objectFile, &UserData::userStats().objectFile,
                                  &UserData::preferences().objectFile, &purchaseData};
    return std::ranges::all_of(records, &SavedFile::CanBeWritten);
}

} // namespace

Task<> IAPController::SetupInternal()
{
    LoadConfigs();
    purchaseDataFile.LoadOrCreate();
    purchaseDataFile.instance->OnLoad();
    return Completed();
}

void IAPController::LoadConfigs()
{
    iapConfig = RemoteConfigController::GetRCValueForObject<IAPConfig>(RCVorlaneInternal::RCVL_IAP_CONFIG);
    payoutsConfig = RemoteConfigController::GetRCValueForObject<PayoutsConfig>(RCVorlaneInternal::RCVL_VCSTORE_PAYOUTS);
}

Task<> IAPController::InitializeInternal()
{
    // Fetched first, since both ProductDefinitions and ProcessPurchase treat these ids
    // differently.
    DEBUG_ProductIdToConsume = co_await DebugController::FetchIAPProductToConsume();
    // Starts before the store does, so that the time limit of each entry also covers a store that
    // never becomes ready.
    ResumePendingPurchases();

    Purchasing& store = Services::Get<Purchasing>();
    store.Initialize(*this, ProductDefinitions());
    // Waits for either outcome. A failure sets the value to false, and the check below turns that
    // into an exception.
    co_await WaitUntil([this] { return storeInitialized.has_value(); });
    if (!IsStoreReady())
        throw std::runtime_error("IAP store failed to initialized.");

    // ProcessPurchase leaves the transactions of these ids pending when they have no status, and
    // this confirms them without a payout.
    for (const QString& id : DEBUG_ProductIdToConsume) {
        Log("Force consume " + id);
        store.ConfirmPendingPurchase(id);
    }
    CheckForSubscriptionsRenewals().Forget();
    RestoreSubscriptionPayouts();
    OnlineStatusController::RawConnectionRestored.Subscribe(this, &IAPController::OnConnectionRestored);
    if (const auto removeAds = GetProduct(RemoveAdsProductId()))
        removeAdsProductType = removeAds->type;
}

std::vector<ProductDefinition> IAPController::ProductDefinitions() const
{
    std::vector<ProductDefinition> definitions;
    // An id that is also to be consumed is left out here and added below, so that the store gets
    // it once, as a consumable, whatever type is configured.
    for (const auto& [id, product] : iapConfig.Products) {
        if (!DEBUG_ProductIdToConsume.contains(id.trimmed()))
            definitions.push_back({id.trimmed(), product.ProductType});
    }
    for (const QString& id : DEBUG_ProductIdToConsume) {
        Log("Force product " + id + " as Consumable");
        definitions.push_back({id, ProductType::Consumable});
    }
    return definitions;
}

void IAPController::OnStoreInitializeFailed(StoreFailureReason reason, const std::optional<QString>& message)
{
    LogError(message ? Format("IAP : store initialization failed: {0} - {1}", reason, *message)
                     : Format("IAP : store initialization failed: {0}", reason));
    // Ends the wait in InitializeInternal.
    storeInitialized = false;
}

std::optional<StoreProduct> IAPController::GetProduct(const QString& productId)
{
    return IsStoreReady() ? Services::Get<Purchasing>().FindProduct(productId) : std::nullopt;
}

bool IAPController::IsProductAvailableForPurchase(const QString& productId)
{
    return IsProductAvailableForPurchase(GetProduct(productId));
}

// A product that the store does not list counts as available, as does a consumable, which can be
// bought repeatedly. A subscription is available while it is not active, and other products until
// they have a receipt.
bool IAPController::IsProductAvailableForPurchase(const std::optional<StoreProduct>& product)
{
    if (!product || product->type == ProductType::Consumable)
        return true;
    return product->type == ProductType::Subscription ? !IsSubscribedTo(product) : !product->receipt;
}

const Payout* IAPController::GetPayoutForProduct(const QString& productId)
{
    const auto& payouts = instance().payoutsConfig.Payouts;
    const auto payout = payouts.find(productId);
    return payout == payouts.end() ? nullptr : &payout->second;
}

Currencies::VirtualCurrencyType IAPController::GetProductMainCurrency(const QString& productId)
{
    const auto preferred = VirtualCurrenciesController::DefaultCurrency();
    const Payout* payout = GetPayoutForProduct(productId);
    // The default currency wins whenever the payout contains it, and also stands in when there is
    // no payout or it has no currencies. Otherwise the first currency of the payout is the main
    // one.
    if (!payout || payout->Currencies.empty() || payout->AmountOf(preferred))
        return preferred;
    return payout->Currencies.front().first;
}

void IAPController::SetStoreVCDisplayer(Currencies::UI::VCDisplayer* displayer)
{
    instance().storeVCDisplayer = displayer;
}

void IAPController::RequestRemoveAds()
{
    if (IsStoreReady())
        Vorlane::UI::ModalManager::RequestRemoveAdsConfirmationPopup();
}

Task<bool> IAPController::PurchaseProductAsync(QString productId)
{
    if (!IsStoreReady() || !CanPayOut(productId))
        co_return false;
    IAPController& self = instance();
    // Checked before the store or a video is involved, while refusing still costs the player
    // nothing.
    if (!CanKeepAPayout(self.purchaseDataFile)) {
        self.LogWarning("IAP : Product '" + productId + "' is not sold, since what it pays could not be saved");
        Vorlane::UI::ModalManager::RequestErrorPrompt(VL_Localization_Key::VL_VCStore_Error_Not_Saved);
        co_return false;
    }
    const std::optional<StoreProduct> product = GetProduct(productId);
    if (HasRefusedPrice(product)) {
        self.LogError(Format("IAP : Product '{0}' has the price {1} at the store, and is not sold", productId,
                             product->localizedPrice));
        co_return false;
    }
    // A product with a price goes through the store, one without is earned by watching a video.
    const bool purchased =
        co_await (HasPrice(product) ? self.PurchaseProductInternal(productId) : self.EarnWithVideo(productId));
    if (purchased)
        PurchaseCompleted.Raise(productId);
    co_return purchased;
}

Task<bool> IAPController::EarnWithVideo(QString productId)
{
    if (!co_await Ads::AdController::RequestRewardedVideo("pack", productId, Ads::RewardedPlacement::N_RW1))
        co_return false;
    // No status entry exists on this path, so the UpdatePurchaseStatus call in ApplyPayout saves
    // the file without adding one.
    co_await GrantPayout(productId);
    co_return true;
}

Task<bool> IAPController::PurchaseProductInternal(QString productId)
{
    // Any entry blocks a second purchase, including one from an earlier run that ResumePurchase
    // has not yet settled.
    if (GetPurchaseStatus(productId)) {
        LogError(
            "IAP : Another purchase for this item is in progress. Only one purchase per item can be done at a time");
        Vorlane::UI::ModalManager::RequestErrorPrompt(VL_Localization_Key::VL_VCStore_Error_Pending_Purchase);
        co_return false;
    }
    if (std::ranges::none_of(iapConfig.Products,
                             [&](const auto& each) { return each.second.ProductId == productId; })) {
        LogError("IAP : No unique item matching the product identifier could be found in the IAP config. "
                 "Check that the item exist and is unique in the configuration of the IAP.");
        co_return false;
    }

    try {
        // The entry is saved before the store is asked, so that if the app ends during the
        // purchase, the next start finds it and waits for the transaction.
        AddPurchaseStatus(productId);
        UpdatePurchaseStatus(productId, PENDING);
    } catch (const FileError&) {
        // No money is taken for what could not be saved, and the next attempt must not find this one pending.
        purchaseDataFile.instance->PurchasesStatus.erase(productId);
        Vorlane::UI::ModalManager::RequestErrorPrompt(VL_Localization_Key::VL_VCStore_Error_No_Storage);
        co_return false;
    }
    Services::Get<Purchasing>().InitiatePurchase(productId);
    co_await WaitForOutcome(productId);
    // Has to be read before the entry is removed, because the result is known only from its
    // status.
    const bool purchased = GetPurchaseStatus(productId) == PAYOUT_GRANTED;
    RmvPurchaseStatus(productId);
    co_return purchased;
}

Task<> IAPController::WaitForOutcome(QString productId)
{
    // A missing entry equals neither status, so the wait goes on without one. The id is a
    // parameter by value because the lambda refers to it for as long as the coroutine is
    // suspended.
    co_await WaitUntil([&] {
        const std::optional<PurchaseStatus> status = GetPurchaseStatus(productId);
        return status == FAILED || status == PAYOUT_GRANTED;
    });
}

PurchaseProcessingResult IAPController::ProcessPurchase(const StoreTransaction& transaction)
{
    const QString& productId = transaction.product.id;
    Log("Processing transaction '" + transaction.id + " for product '" + productId + "'");

    const std::optional<PurchaseStatus> status = GetPurchaseStatus(productId);
    if (!status && DEBUG_ProductIdToConsume.contains(productId)) {
        Log("Purchase for product '" + productId + "' not restored (debug pending)");
        return PurchaseProcessingResult::Pending;
    }
    if (!CanPayOut(productId)) {
        // The store keeps it for a start that knows what it is worth.
        UpdatePurchaseStatus(productId, FAILED);
        return PurchaseProcessingResult::Pending;
    }

    // Either status means that an earlier run took this transaction, and ended before the store heard of it; so does a
    // transaction paid out, whose confirmation the store may have lost.
    if (transaction.isRestored || status == COMPLETED || status == PAYOUT_GRANTED ||
        purchaseDataFile.instance->WasPaidOut(transaction.id)) {
        // A restore pays no currencies. When the status was left at COMPLETED by an earlier run,
        // those are paid by ResumePurchase, so paying them here too would give them twice.
        RestorePayoutPurchase(productId);
        return PurchaseProcessingResult::Complete;
    }
    if (!status) {
        // Paid for so late that it was given up on.
        AddPurchaseStatus(productId);
        // Nobody is waiting for this purchase, so this task removes the entry once the payout is
        // granted. IDLE keeps it from paying by itself, which CompletePurchase does below.
        ResumePurchase(productId, IDLE).Forget();
    }
    CompletePurchase(transaction);
    return PurchaseProcessingResult::Complete;
}

void IAPController::CompletePurchase(const StoreTransaction& transaction)
{
    const StoreProduct& product = transaction.product;
    // Noted first, so that the save which marks the purchase COMPLETED also contains the
    // transaction. If the app ends before the payout, the next start finds COMPLETED and pays.
    purchaseDataFile.instance->BeginPayout(product.id, transaction.id);
    UpdatePurchaseStatus(product.id, COMPLETED);
    ReportPurchase(product);
    GrantPayout(product.id).Forget();
}

void IAPController::OnPurchaseFailed(const QString& productId, PurchaseFailureReason reason,
                                     const std::optional<QString>& message)
{
    Log(message
            ? Format("Purchase failed - Product: '{0}', Purchase failure reason: {1}, Purchase failure details: {2}",
                     productId, reason, *message)
            : Format("Purchase failed - Product: '{0}', PurchaseFailureReason: {1}", productId, reason));
    // Ends the wait in PurchaseProductInternal or ResumePurchase, which then removes the entry.
    // Without an entry the status is not recorded.
    UpdatePurchaseStatus(productId, FAILED);
}

void IAPController::ResumePendingPurchases()
{
    // Each task gets a copy of the status as this run found it, so a delivery that changes the
    // entry later does not alter how it is resumed.
    for (const auto& [productId, status] : purchaseDataFile.instance->PurchasesStatus)
        ResumePurchase(productId, status).Forget();
}

Task<> IAPController::ResumePurchase(QString productId, PurchaseStatus leftAt)
{
    // The limit counts from the start, so that a store that never starts cannot hold the entry, and with it every
    // further purchase of the product, for the rest of the run.
    const double deadline = Clock::RealTime() + resumeTimeoutSeconds;
    // Until the store has made its deliveries, the entry is what tells a repeated one from a new one.
    bool inTime = co_await WithTimeout(WaitUntil(IsStoreReady), resumeTimeoutSeconds);
    if (inTime && leftAt == COMPLETED) {
        // The entry may be the only record of the payment, so it stays for a start that knows what it is worth.
        if (!CanPayOut(productId))
            co_return;
        // Sets the status to PAYOUT_GRANTED, so the wait below is over as soon as it starts.
        co_await GrantPayout(productId);
    }
    // Only the rest of the limit is left for the outcome: if the store took 30 of the 120 seconds,
    // 90 remain. The lower bound of 0 covers a deadline that has just passed.
    if (inTime)
        inTime = co_await WithTimeout(WaitForOutcome(productId), std::max(0.0, deadline - Clock::RealTime()));
    if (!inTime) {
        LogError("IAP : Pending purchase for " + productId +
                 " could not be resumed within time. We assume the purchase was failed, so we cancel it in order to "
                 "prevent lock");
    }
    // Frees the product for another purchase, in time or not. If the transaction still arrives
    // afterwards, ProcessPurchase finds no status and makes a new entry for it.
    RmvPurchaseStatus(productId);
}

Task<> IAPController::GrantPayout(const QString& productId)
{
    // This is not a coroutine, so the id is copied into the parameter of GrantPayoutInternal
    // before anything can suspend.
    return instance().GrantPayoutInternal(productId, /*restore=*/false, PurchaseRewardAnimated());
}

void IAPController::RestorePayoutPurchase(const QString& productId)
{
    Log("Purchase for product '" + productId + "' restored");
    GrantPayoutInternal(productId, /*restore=*/true, /*animate=*/false).Forget();
}

Task<> IAPController::GrantPayoutInternal(QString productId, bool restore, bool animate)
{
    if (!CanPayOut(productId))
        co_return;
    // Refers into payoutsConfig and is held across the animations, so the configuration must not
    // be loaded again during a payout.
    const Payout& payout = *GetPayoutForProduct(productId);

    // All flights come first: an app that ends during one has then paid nothing, and the next start pays everything.
    if (animate) {
        for (const auto& [currency, amount] : payout.Currencies)
            co_await Settled(Animations::AnimationController::PlayVCAnimation(currency, amount, storeVCDisplayer));
    }
    // What is paid and the record of having paid it are in different files.
    SaveJournal::instance().SaveTogether([&] { ApplyPayout(payout, restore); });
}

void IAPController::ApplyPayout(const Payout& payout, bool restore)
{
    const QString& productId = payout.ProductId;
    // Currencies and temporary ad removal are given once per purchase, so a restore leaves them
    // out. What follows sets a lasting state and may be repeated.
    if (!restore) {
        for (const auto& [currency, amount] : payout.Currencies)
            VirtualCurrenciesController::AddVCAmount(currency, amount, Currencies::VCReceiveReason::Purchased);
        if (payout.TempRemoveAdsDuration > 0)
            Ads::AdController::RegisterTemporaryRemoveAdsPurchased(payout.TempRemoveAdsDuration);
    }
    if (payout.PermanentRemoveAds)
        Ads::AdController::RegisterPermanentRemoveAdsPurchased();
    for (const auto& [currency, ratio] : payout.CurrenciesRatios)
        VirtualCurrenciesController::SetVCRatio(currency, ratio);

    // A restore must not pass for the payout that a due renewal or an open purchase is still owed.
    const bool renewalIsOwed = restore && UserData::wallet().IsSubscriptionRenewalDatePassed(productId);
    if (const auto product = GetProduct(productId);
        product && product->type == ProductType::Subscription && !renewalIsOwed)
        RegisterSubscriptionRenewalDate(productId);
    // After a restore the status stays as it was, so an entry at COMPLETED still gets its real
    // payout. Otherwise PAYOUT_GRANTED releases whoever waits in WaitForOutcome.
    if (!restore) {
        purchaseDataFile.instance->EndPayout(productId);
        UpdatePurchaseStatus(productId, PAYOUT_GRANTED);
    }
}

std::optional<PurchaseStatus> IAPController::GetPurchaseStatus(const QString& productId)
{
    const PurchaseData* data = instance().purchaseDataFile.instance;
    // Before the file is loaded, each product counts as having no purchase open.
    if (!data || !data->PurchasesStatus.contains(productId))
        return std::nullopt;
    return data->PurchasesStatus.at(productId);
}

void IAPController::AddPurchaseStatus(const QString& productId)
{
    // An existing entry keeps its status; only a new one starts at IDLE.
    purchaseDataFile.instance->PurchasesStatus.try_emplace(productId, IDLE);
    purchaseDataFile.instance->Save();
}

void IAPController::UpdatePurchaseStatus(const QString& productId, PurchaseStatus status)
{
    // The index operator would create a missing entry, and an entry blocks further purchases of
    // the product. The save is made in either case, since callers may have changed other parts of
    // the data.
    if (GetPurchaseStatus(productId))
        purchaseDataFile.instance->PurchasesStatus[productId] = status;
    purchaseDataFile.instance->Save();
}

void IAPController::RmvPurchaseStatus(const QString& productId)
{
    purchaseDataFile.instance->PurchasesStatus.erase(productId);
    // A transaction given up on before its payout is paid out when the store delivers it again.
    purchaseDataFile.instance->TransactionsInProgress.erase(productId);
    purchaseDataFile.instance->Save();
}

} // namespace Vorlane::IAP
