/*
 * Keeps a row of currency items and animates its changes. Every item is created at scale zero and
 * becomes visible when PopIn scales it to one, so Init has to be followed by Reveal. Append
 * searches the same Items list to choose between counting up an item and adding one.
 */
#include "Runtime/Rewards/UI/GenericRewardDisplay.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Rewards/UI/GenericRewardDisplayItem.h"

namespace Vorlane {

TEMPLATE_TYPE(GenericRewardDisplay);

namespace {

constexpr double popInDuration = 0.4;
constexpr double countUpDuration = 0.5;

Tween PopIn(const GenericRewardDisplayItem* item)
{
    return Tween::Scale(item->node(), 1, popInDuration).Ease(Ease::OutBack);
}

} // namespace

void GenericRewardDisplay::Init(const Reward& reward)
{
    Clear();
    for (const auto& [type, amount] : reward.Currencies)
        CreateAndInitCurrencyItem(type, amount);
}

void GenericRewardDisplay::Clear()
{
    // The exchange empties the list before the first item is destroyed, so Items never refers to a
    // destroyed one.
    for (const auto& [type, item] : std::exchange(Items, {}))
        Destroy(item->node());
}

Task<> GenericRewardDisplay::Reveal()
{
    // By index, since `Append` may add to the items meanwhile.
    for (std::size_t index = 0; index < Items.size(); ++index) // NOLINT(modernize-loop-convert)
        co_await PopIn(Items[index].second);
}

Task<> GenericRewardDisplay::Append(Reward reward)
{
    // The loop reads the coroutine's own copy of the reward, which has to last across the waits.
    // Currencies are animated in turn, each one starting when the one before has finished.
    for (const auto& [type, amount] : reward.Currencies) {
        // With +5 gems on show, appending 3 gems counts that item up to +8; a currency not yet in
        // the row gets a new item.
        const auto shown = std::ranges::find(Items, type, [](const auto& entry) { return entry.first; });
        if (shown != Items.end())
            co_await shown->second->IncreaseAmount(amount, countUpDuration);
        else
            co_await PopIn(CreateAndInitCurrencyItem(type, amount));
    }
}

GenericRewardDisplayItem* GenericRewardDisplay::CreateAndInitCurrencyItem(Currencies::VirtualCurrencyType type,
                                                                          int amount)
{
    auto* item = Instantiate<GenericRewardDisplayItem>(rewardTemplate, root);
    item->Init(Currencies::VirtualCurrenciesController::GetCurrencySettings(type).RewardIcon, amount);
    item->node()->setScale(0);
    Items.emplace_back(type, item);
    return item;
}

} // namespace Vorlane

#include "moc_GenericRewardDisplay.cpp"
