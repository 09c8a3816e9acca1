/*
 * Shows a player's hand on the dice and animates rolling, holding and submitting it. A die's place
 * in the list is its index in the hand, and the loops and index lists rely on that order.
 * SetupPlayer and OnTakeTurn tie the dice to a player; the animated methods return tasks that
 * callers can wait for. The task of HoldDices is also kept, so that the next OnTakeTurn can cancel
 * it.
 */
#include "Runtime/YatzyGame/UI/YatzyPlayerGO.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/YatzyGame/UI/Die/YatzyDiceGO.h"

#include <algorithm>

namespace Yatzy::UI {
namespace {

bool Lists(const DiceIndexes& diceIndexes, int index)
{
    return std::ranges::find(diceIndexes, index) != diceIndexes.end();
}

/// Unlike a wait, no delay takes no frame.
Task<> Pause(double delay)
{
    return delay > 0 ? WaitSeconds(delay) : Completed();
}

} // namespace

void YatzyPlayerGO::OnCreated()
{
    HideHand();
}

void YatzyPlayerGO::SetupPlayer(YatzyPlayer& player)
{
    yatzyPlayer = &player;
    for (int index = 0; YatzyDiceGO * die : dices)
        die->SetupDice(player, index++, diceAnimParent);
    HideHand();
}

void YatzyPlayerGO::OnTakeTurn(YatzyPlayer& player)
{
    // An undo can take the move from the robot, which must not go on to hold another player's dice.
    holding.Cancel();
    yatzyPlayer = &player;
    for (int index = 0; YatzyDiceGO * die : dices)
        die->OnTakeTurn(player, index++);
}

void YatzyPlayerGO::HideHand()
{
    std::ranges::for_each(dices, &YatzyDiceGO::HideDice);
}

void YatzyPlayerGO::RevealHand()
{
    std::ranges::for_each(dices, &YatzyDiceGO::RevealDice);
}

Task<> YatzyPlayerGO::RevealHand(bool animate)
{
    std::vector<Task<>> tumbles;
    std::ranges::transform(dices, std::back_inserter(tumbles), &YatzyDiceGO::TumbleDice);
    return animate ? WhenAll(tumbles) : Completed();
}

Task<> YatzyPlayerGO::SubmitHand(const YTZ_ScoreTileAbstract* scoreTile)
{
    HideHand();
    std::vector<Task<>> flights;
    for (YatzyDiceGO* die : dices)
        flights.push_back(die->FlyToTarget(scoreTile));
    return WhenAll(flights);
}

Task<> YatzyPlayerGO::HoldDices(DiceIndexes diceIndexes, double delay)
{
    holding = HoldOneByOne(std::move(diceIndexes), delay);
    return holding;
}

// Takes the list by value, because it is read again after the pauses, when a caller's own list may
// be gone.
Task<> YatzyPlayerGO::HoldOneByOne(DiceIndexes diceIndexes, double delay)
{
    co_await Pause(delay);

    bool releasedAny = false;
    for (int index = 0; YatzyDiceGO * die : dices) {
        // The index is advanced on the left of the &&, which runs for every die; on the right it
        // would miss the listed dice and fall out of step.
        if (!Lists(diceIndexes, index++) && die->held()) {
            die->SetHeld(false);
            releasedAny = true;
        }
    }
    // With dice 0 and 1 held, 1 and 3 wanted and a delay of 0.5, die 0 is released after 0.5
    // seconds and die 3 held after 1.0, and the task ends at 1.5. Die 1 is not touched and costs
    // no pause.
    if (releasedAny)
        co_await Pause(delay);

    for (const int index : diceIndexes) {
        if (!dices.at(index)->held()) {
            dices.at(index)->SetHeld(true);
            co_await Pause(delay);
        }
    }
}

Task<> YatzyPlayerGO::FlashDiceHeld(double duration, int flashCount)
{
    std::vector<Task<>> flashes;
    for (const YatzyDiceGO* die : dices) {
        // A flash that began halfway through another would leave the mark faded.
        Tween::CompleteAll(die->holdGO);
        // Each flash fades out and back, hence the factor 2: three flashes in 1.2 seconds give 0.2
        // seconds per fade. The count must be above zero, as it divides.
        flashes.push_back(Tween::Alpha(die->holdGO, 0, duration / (2 * flashCount)).PingPong(flashCount).AsTask());
    }
    return WhenAll(flashes);
}

void YatzyPlayerGO::HintDices(const DiceIndexes& diceIndexes)
{
    for (int index = 0; YatzyDiceGO * die : dices)
        die->SetHint(Lists(diceIndexes, index++));
}

void YatzyPlayerGO::HintDices(const std::vector<bool>& hint)
{
    // A list with fewer flags than dice makes at() throw, while extra flags are ignored.
    for (std::size_t index = 0; YatzyDiceGO * die : dices)
        die->SetHint(hint.at(index++));
}

void YatzyPlayerGO::EnableDices(const std::vector<bool>& interactable)
{
    // Here the flags set the number of rounds, so a shorter list leaves the remaining dice as they
    // were.
    for (int index = 0; const bool enable : interactable)
        EnableDices(index++, enable);
}

void YatzyPlayerGO::EnableDices(int diceIndex, bool interactable)
{
    dices.at(diceIndex)->button->SetInteractable(interactable);
}

TEMPLATE_TYPE(YatzyPlayerGO);

} // namespace Yatzy::UI

#include "moc_YatzyPlayerGO.cpp"
