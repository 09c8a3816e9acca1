#pragma once

#include <algorithm>
#include <array>
#include <numeric>

/// The score of a hand in the box at `row` of a grid, worked out without any of the game's own code.
inline int ScoreByFormula(const std::array<int, 5>& dice, int row, bool jokerRule)
{
    std::array<int, 7> count{};
    unsigned present = 0;
    for (const int die : dice) {
        ++count.at(die);
        present |= 1U << die;
    }
    const int sum = std::accumulate(dice.begin(), dice.end(), 0);
    const int most = std::ranges::max(count);
    const bool joker = jokerRule && most == 5;
    const unsigned runsOfFour = present & present >> 1 & present >> 2 & present >> 3;

    switch (row) {
    case 6: return most >= 3 ? sum : 0;
    case 7: return most >= 4 ? sum : 0;
    case 8: return joker || (most == 3 && std::ranges::count(count, 2) == 1) ? 25 : 0;
    case 9: return joker || runsOfFour != 0 ? 30 : 0;
    case 10: return joker || (runsOfFour & runsOfFour >> 1) != 0 ? 40 : 0;
    case 11: return most == 5 ? 50 : 0;
    case 12: return sum;
    default: return count.at(row + 1) * (row + 1);
    }
}
