/*
 * Routes grants and spending to the wallet, with a separate path for gems. The overloads that take
 * a type turn it into its short code and call the ones that take a code. There gems branch off to
 * `AddGems` or `RemoveGems`, which also keep the statistics, while other codes go straight to the
 * wallet. The requests to spend all end in one coroutine, which checks the balance before it
 * removes anything.
 */
#include "Runtime/Currencies/VirtualCurrenciesController.h"

#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/UserDataHelpers/UserWallet.h"

namespace Vorlane::Currencies {

namespace {

// Passed along with every wallet change made here.
constexpr bool syncImmediately = true;

bool IsGems(const QString& code)
{
    return code == GetStringValue(VirtualCurrencyType::GEMS);
}

// Maps each reason to the gem statistic it feeds. A value outside the enum gives none, and
// `AddGems` then pays without counting.
std::optional<UserGameStatisticType> StatisticOf(VCReceiveReason reason)
{
    switch (reason) {
    case VCReceiveReason::Reward: return UserGameStatisticType::GemsWon;
    case VCReceiveReason::Gift: return UserGameStatisticType::GemsOffered;
    case VCReceiveReason::Purchased: return UserGameStatisticType::GemsPurchased;
    case VCReceiveReason::Refund: return UserGameStatisticType::GemsRefund;
    }
    return std::nullopt;
}

// `AddGems` and `RequestToSpendVC` save the statistics after this has run.
void Count(UserGameStatisticType statistic, int gems)
{
    UserData::userStats().GetUserStatistic(statistic)->UpdateStatistic(gems);
}

} // namespace

const CurrenciesSettings& VirtualCurrenciesController::settings()
{
    return CurrenciesSettings::instance();
}

UserDataHelpers::UserWallet& VirtualCurrenciesController::wallet()
{
    return UserData::wallet();
}

VirtualCurrency& VirtualCurrenciesController::GetCurrency(const QString& code)
{
    return wallet().GetCurrency(code);
}

void VirtualCurrenciesController::AddVCAmount(const QString& code, int amount, VCReceiveReason reason)
{
    if (IsGems(code))
        AddGems(amount, reason);
    else
        wallet().AddToCurrency(code, amount, syncImmediately);
}

void VirtualCurrenciesController::AddVCAmount(VirtualCurrencyType type, int amount, VCReceiveReason reason)
{
    AddVCAmount(GetStringValue(type), amount, reason);
}

void VirtualCurrenciesController::AddGems(int amount, VCReceiveReason reason)
{
    // A negative amount stops before anything is counted or paid; zero goes through.
    if (amount < 0)
        return;
    // Counted before the wallet changes, so whatever reacts to the new balance finds the statistic
    // up to date.
    if (const std::optional<UserGameStatisticType> statistic = StatisticOf(reason))
        Count(*statistic, amount);
    UserData::userStats().Save();
    wallet().AddToCurrency(wallet().GemCurrency().shortCode, amount, syncImmediately);
}

void VirtualCurrenciesController::RemoveVCAmount(const QString& code, const QString& sourceType, const QString& source,
                                                 int amount)
{
    if (IsGems(code))
        RemoveGems(sourceType, source, amount);
    else
        wallet().RemoveFromCurrency(code, amount, syncImmediately);
}

void VirtualCurrenciesController::RemoveVCAmount(VirtualCurrencyType type, const QString& sourceType,
                                                 const QString& source, int amount)
{
    RemoveVCAmount(GetStringValue(type), sourceType, source, amount);
}

void VirtualCurrenciesController::RemoveGems(const QString& sourceType, const QString& source, int amount)
{
    // Leaves before the count, the wallet and the analytics, so a negative amount is not reported
    // as spending either.
    if (amount < 0)
        return;
    Count(UserGameStatisticType::GemsSpent, amount);
    wallet().RemoveFromCurrency(wallet().GemCurrency().shortCode, amount, syncImmediately);
    AnalyticsController::OnGemsSpent(sourceType, source, amount);
}

// The strings are taken by value because a coroutine keeps its own copies of such parameters,
// whereas a reference would depend on the caller. The overload by type passes a temporary code.
Task<bool> VirtualCurrenciesController::RequestToSpendVC(QString code, QString sourceType, QString source, int amount,
                                                         bool openStoreOnFailure)
{
    // With a balance of 30, a price of 50 is refused and nothing is removed; a balance of exactly
    // 50 is enough and ends at 0.
    if (GetCurrency(code).amount() < amount) {
        // The store is opened by type, so the code is first looked up in the settings. Nobody
        // waits for the store, and buying there does not repeat the request.
        if (openStoreOnFailure)
            UI::ModalManager::RequestVCStore(GetCurrencySettings(code).type).Forget();
        co_return false;
    }
    RemoveVCAmount(code, sourceType, source, amount);
    // Stores the `GemsSpent` count that `RemoveGems` has just raised.
    UserData::userStats().Save();
    co_return true;
}

Task<bool> VirtualCurrenciesController::RequestToSpendVC(VirtualCurrencyType type, const QString& sourceType,
                                                         const QString& source, int amount, bool openStoreOnFailure)
{
    return RequestToSpendVC(GetStringValue(type), sourceType, source, amount, openStoreOnFailure);
}

Task<bool> VirtualCurrenciesController::RequestToSpendGems(const QString& sourceType, const QString& source, int amount,
                                                           bool openStoreOnFailure)
{
    return RequestToSpendVC(VirtualCurrencyType::GEMS, sourceType, source, amount, openStoreOnFailure);
}

void VirtualCurrenciesController::SetVCRatio(VirtualCurrencyType type, float ratio)
{
    // Starting from 1, a ratio of 0.5 leaves 1, a ratio of 2 gives 2, and a later 1.5 still leaves
    // 2. `at` finds an entry for each named type because `NeutralRatios` made one.
    float& stored = instance().ratios.at(type);
    stored = std::max(stored, ratio);
}

std::map<VirtualCurrencyType, float> VirtualCurrenciesController::NeutralRatios()
{
    std::map<VirtualCurrencyType, float> neutral;
    for (const VirtualCurrencyType type : EnumValues<VirtualCurrencyType>())
        neutral[type] = 1;
    return neutral;
}

} // namespace Vorlane::Currencies
