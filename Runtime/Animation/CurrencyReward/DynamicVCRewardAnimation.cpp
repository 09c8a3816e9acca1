/*
 * Presents a reward of one or more currencies as items that appear on anchor spots and fly to a
 * currency strip. The base class calls the overrides in order, and both the base and the extra
 * reward go through Present. That method fills vcItems, plays the items and empties the list
 * again, so the second reward starts afresh. The strip is taken over in OnOpening and given back
 * in OnClosed.
 */
#include "Runtime/Animation/CurrencyReward/DynamicVCRewardAnimation.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Animation/AnimationController.h"
#include "Runtime/Animation/CurrencyReward/VCRewardAnimationItem.h"

namespace Vorlane::Animations {

TEMPLATE_TYPE(DynamicVCRewardAnimation);

namespace {

constexpr double buttonPopDuration = 0.3;
constexpr double skipShowDelay = 0.15;
constexpr double skipHideDelay = 0.1;
// Long enough for the later of the two buttons, which is done after 0.15 + 0.3 = 0.45 seconds.
constexpr double buttonsRevealDuration = 0.5;

// Scales the button to nothing before activating it, so it does not appear at full size first, and
// lifts the lock set in OnCreated.
void PopIn(Button* button, double delay = 0)
{
    button->setScale(0);
    button->SetActive(true);
    button->SetInteractable(true);
    Tween::Scale(button, 1, buttonPopDuration).Ease(Ease::OutBack).Delay(delay);
}

// Only shrinks the button. It stays active, but the base class has already locked it by the time
// the offer is withdrawn.
void PopOut(Button* button, double delay = 0)
{
    Tween::Scale(button, 0, buttonPopDuration).Ease(Ease::InBack).Delay(delay);
}

} // namespace

void DynamicVCRewardAnimation::OnOpening()
{
    // There may be no strip at all; the items are then revealed and removed without a flight.
    if (!vcDisplayer)
        vcDisplayer = Currencies::UI::VCDisplayer::MainVCDisplayer();
    if (vcDisplayer)
        vcDisplayer->RegisterCanvasSorting(ScreenCanvas::Around(node()));
}

void DynamicVCRewardAnimation::OnClosed()
{
    if (vcDisplayer)
        vcDisplayer->GiveBack();
}

Task<> DynamicVCRewardAnimation::RevealButtons()
{
    if (hasExtraReward()) {
        PopIn(extraRewardButton);
        PopIn(skipButton, skipShowDelay);
    } else {
        RevealContinueButton();
    }
    return WaitSeconds(buttonsRevealDuration);
}

void DynamicVCRewardAnimation::RevealContinueButton()
{
    PopIn(continueButton);
}

// The buttons shrink while the extra reward is already being presented, as neither tween is
// awaited.
Task<> DynamicVCRewardAnimation::OnExtraRewardGranted()
{
    PopOut(extraRewardButton);
    PopOut(skipButton, skipHideDelay);
    return PlayExtraRewardAnim();
}

// Takes the reward by value, so the coroutine keeps its own copy across the waits.
Task<> DynamicVCRewardAnimation::Present(Reward reward)
{
    SpawnCurrencies(reward.Currencies);
    co_await RevealCurrencies();
    if (vcDisplayer)
        co_await AnimateCurrencies();
    // The list is emptied as it is read, because SpawnCurrencies uses its size to choose the next
    // spot.
    for (const VCRewardAnimationItem* item : std::exchange(vcItems, {}))
        Destroy(item->node());
}

Node* DynamicVCRewardAnimation::GetVCAnchors(std::size_t numberOfCurrencies) const
{
    // Two currencies use the child at index 1. The count must be at least 1: for 0 the unsigned
    // subtraction wraps around and at() throws.
    return virtualCurrenciesAnchorRoot->ChildNodes().at(numberOfCurrencies - 1);
}

void DynamicVCRewardAnimation::SpawnCurrencies(const CurrencyAmounts& currencies)
{
    const std::vector<Node*> spots = GetVCAnchors(currencies.size())->ChildNodes();
    // SpawnCurrency appends to vcItems, so its size moves on by one spot per currency. A layout
    // with too few spots makes at() throw.
    for (const auto& [type, amount] : currencies)
        SpawnCurrency(spots.at(vcItems.size()), type, amount);
}

void DynamicVCRewardAnimation::SpawnCurrency(Node* anchor, Currencies::VirtualCurrencyType vcType, int amount)
{
    auto* item = Instantiate<VCRewardAnimationItem>(
        AnimationController::GetDynamicCurrencyAnimationItemTemplate(vcType), anchor);
    item->Init(vcType, amount);
    vcItems.push_back(item);
}

Task<> DynamicVCRewardAnimation::RevealCurrencies()
{
    std::vector<Task<>> bursts;
    // Calls Reveal on all items before waiting for any, so they appear together.
    std::ranges::transform(vcItems, std::back_inserter(bursts), &VCRewardAnimationItem::Reveal);
    return WhenAll(bursts);
}

Task<> DynamicVCRewardAnimation::AnimateCurrencies()
{
    for (VCRewardAnimationItem* item : vcItems) {
        // The strip must show the currency before its icon location is read for the flight, and
        // the counter is raised only once the item has arrived.
        co_await vcDisplayer->ShowVC(item->vcType, true);
        co_await item->AnimateReward(vcDisplayer->VCDisplayIconLocation());
        vcDisplayer->UpdateVCDiff(item->vcType, item->amount);
        co_await WaitSeconds(VCRewardAnimationItem::restAfterFlight);
    }
    co_await vcDisplayer->ShowDefaultVC(true);
}

} // namespace Vorlane::Animations

#include "moc_DynamicVCRewardAnimation.cpp"
