/*
 * Adds up a grid's upper section, from which the bonus box derives both its points and whether it
 * is filled.
 */
#include "Runtime/YatzyGame/Category/YatzyBonusCategory.h"

namespace Yatzy {

YatzyBonusCategory::YatzyBonusCategory(std::vector<const YatzyWinCategory*> upperSection, int target, int multiplier)
    : YatzyWinCategory(YatzyWinCategoryType::BONUS, multiplier),
      targetBonusPoints(target),
      associatedCategories(std::move(upperSection))
{
}

int YatzyBonusCategory::sumOf6Categories() const
{
    int sum = 0;
    for (const YatzyWinCategory* category : associatedCategories) {
        // An open box may already show points for the current dice, which must not count yet.
        if (category->IsSubmited())
            sum += category->GetPoints();
    }
    return sum;
}

} // namespace Yatzy
