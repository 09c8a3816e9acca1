/*
 * Works out what each level costs and how many levels an amount of experience crosses.
 */
#include "Runtime/PlayerProfile/LevelsConfig.h"

namespace Vorlane {

int LevelsConfig::Requirement(int level) const
{
    // Refusing the largest int as a level also keeps the count below from stepping past it.
    if (level <= 0 || level == unreachable || LevelXPRequirements.empty())
        return unreachable;
    // With {100, 200}, level 1 takes 100, and level 2 and every later one 200.
    const int entry = LevelXPRequirements[std::min<std::size_t>(level, LevelXPRequirements.size()) - 1];
    return entry > 0 ? entry : unreachable;
}

int LevelsConfig::LevelUpCount(int level, int xp) const
{
    int reached = level;
    // With {100, 200}, level 1 and 350 experience: 100 and then 200 are taken off, 50 is left at
    // level 3, and the result is 2.
    while (Requirement(reached) != unreachable && xp >= Requirement(reached))
        xp -= Requirement(reached++);
    return reached - level;
}

} // namespace Vorlane
