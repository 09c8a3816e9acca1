/*
 * Finds the longest run of consecutive values in a hand by walking through the faces in order.
 */
#include "Runtime/YatzyGame/Criteria/Consecutive.h"

namespace Yatzy::Criteria {

DiceIndexes Consecutive::GetMatchingIndexes(const YatzyPlayerHand& hand) const
{
    if (hand.items.size() < 2)
        return {};

    DiceIndexes longest;
    DiceIndexes run;
    for (const int value : GameDie::faces) {
        if (const DiceIndexes dice = hand.IndexesOf(value); dice.empty())
            run.clear();
        else
            run.push_back(dice.front());

        // Dice 1, 2, 4, 5, 6 first give 1, 2, then the longer 4, 5, 6; on a tie the earlier run
        // stays.
        if (run.size() > longest.size())
            longest = run;
    }
    return std::ssize(longest) >= sequentialCount ? longest : DiceIndexes{};
}

} // namespace Yatzy::Criteria
