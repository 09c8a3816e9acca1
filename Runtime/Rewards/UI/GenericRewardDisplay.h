#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Platform/Engine/Templates.h"
#include "Runtime/Rewards/Reward.h"

namespace Vorlane {

class GenericRewardDisplayItem;

/// A row with one "+N" for each currency of a reward.
class GenericRewardDisplay : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(QQmlComponent, rewardTemplate)
    TEMPLATE_REF(Node, root)

    /// Replaces the items. The new ones stay unseen until `Reveal`.
    void Init(const Reward& reward);
    /// Pops the items in, one after the other.
    Task<> Reveal();
    /// Counts up the currencies that are shown, and pops in those that are not.
    Task<> Append(Reward reward);
    void Clear();

private:
    GenericRewardDisplayItem* CreateAndInitCurrencyItem(Currencies::VirtualCurrencyType type, int amount);

    std::vector<std::pair<Currencies::VirtualCurrencyType, GenericRewardDisplayItem*>> Items;
};

} // namespace Vorlane
