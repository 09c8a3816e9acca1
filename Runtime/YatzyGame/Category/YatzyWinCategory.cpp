/*
 * Keeps one box's score: Check stores what its rule gives for a hand, Submit marks it as filled.
 */
#include "Runtime/YatzyGame/Category/YatzyWinCategory.h"

#include <cmath>

namespace Yatzy {

YatzyWinCategory::YatzyWinCategory(YatzyWinCategoryType type, int multiplier)
    : winCategoryType(type), pointsMultiplier(multiplier)
{
}

int YatzyWinCategory::Check(const YatzyPlayerHand& hand)
{
    // Needs a rule; the bonus box, which has none, overrides Check.
    points = rules->Score(hand);
    return points;
}

void YatzyWinCategory::Submit(int extraYatzyBonus)
{
    bonusPoints = extraYatzyBonus;
    submited = true;
}

float YatzyWinCategory::APSpart() const
{
    return static_cast<float>(GetPoints()) - TNSConstant;
}

float YatzyWinCategory::APSpartOffset() const
{
    // A par of 2.25 gives 0.75, a whole par gives 0.
    return std::ceil(TNSConstant) - TNSConstant;
}

} // namespace Yatzy
