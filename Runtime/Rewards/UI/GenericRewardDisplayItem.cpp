/*
 * Shows an icon with an amount and can count that amount up, with ShowAmount keeping the number
 * and its label equal.
 */
#include "Runtime/Rewards/UI/GenericRewardDisplayItem.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Runtime/Misc/Utilities/Saturating.h"

namespace Vorlane {

TEMPLATE_TYPE(GenericRewardDisplayItem);

void GenericRewardDisplayItem::Init(const ABAddress& icon, int amount)
{
    rewardIcon->Set(icon);
    ShowAmount(amount);
}

Task<> GenericRewardDisplayItem::IncreaseAmount(int addition, double duration)
{
    // Both ends are fixed at the call. Steps are rounded up: on the way from 10 to 15, a value of
    // 12.2 shows +13.
    return Tween::Value(this, currentAmount, SaturatingAdd(currentAmount, addition), duration)
        .Ease(Ease::OutExpo)
        .OnUpdate([this](double value) { ShowAmount(RoundToInt(std::ceil(value))); })
        .AsTask();
}

void GenericRewardDisplayItem::ShowAmount(int amount)
{
    currentAmount = amount;
    rewardAmount->SetText(Format("+{0}", amount));
}

} // namespace Vorlane

#include "moc_GenericRewardDisplayItem.cpp"
