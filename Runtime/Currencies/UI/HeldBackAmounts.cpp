/*
 * Keeps a sum of the held back amounts for each currency, shared by all holders of a run.
 * Constructing a holder adds its amounts, `Release` takes them off, and `Changed` is raised after
 * the sums are updated, so listeners can read `Of` at once.
 */
#include "Runtime/Currencies/UI/HeldBackAmounts.h"

#include "Platform/Engine/PerRun.h"

namespace Vorlane::Currencies::UI {
namespace {

struct Totals {
    /// By the currency's number.
    std::shared_ptr<std::vector<int>> byType = std::make_shared<std::vector<int>>();
};

int& TotalOf(std::vector<int>& totals, VirtualCurrencyType type)
{
    const auto index = static_cast<std::size_t>(type);
    // Grows on demand, for reads too, with zeros in the new places: number 2 in an empty vector
    // gives three entries.
    if (totals.size() <= index)
        totals.resize(index + 1);
    return totals[index];
}

} // namespace

HeldBackAmounts::HeldBackAmounts(Amounts held) : amounts(std::move(held)), totals(PerRun<Totals>().byType)
{
    for (const auto& [type, amount] : amounts)
        TotalOf(*PerRun<Totals>().byType, type) += amount;
    if (!amounts.empty())
        Changed.Raise();
}

void HeldBackAmounts::Release()
{
    const std::shared_ptr<std::vector<int>> ofThisRun = totals.lock();
    if (!ofThisRun || amounts.empty())
        return;
    // `amounts` is emptied here, so the destructor takes nothing off again after an explicit
    // `Release`. With 50 and 30 held by two holders, releasing the first turns 80 into 30.
    for (const auto& [type, amount] : std::exchange(amounts, {}))
        TotalOf(*ofThisRun, type) -= amount;
    Changed.Raise();
}

int HeldBackAmounts::Of(VirtualCurrencyType type)
{
    return TotalOf(*PerRun<Totals>().byType, type);
}

} // namespace Vorlane::Currencies::UI
