// How a player sizes up a hand for the robot and the hints: what it could become, and where it is best put.

#include "Runtime/YatzyGame/Category/YatzyBonusCategory.h"
#include "Runtime/YatzyGame/Criteria/Consecutive.h"
#include "Runtime/YatzyGame/Criteria/RankGroup.h"
#include "Runtime/YatzyGame/YatzyPlayer.h"

#include <algorithm>

namespace Yatzy {
namespace {

using enum YatzyWinCategoryType;
using Criteria::Consecutive;
using Criteria::RankGroup;

constexpr int lowestGoodValue = 4;
constexpr int potentialStraightLength = 3;
/// So many dice of one value make an upper box worth the grid that scores double.
constexpr int diceWorthDoubling = 4;

// The first number is the size of a group, the second how many such groups are wanted.
const RankGroup onePair(2, 1);
const RankGroup twoPairs(2, 2);
const RankGroup trip(3, 1);

constexpr bool HasFixedScore(YatzyWinCategoryType type)
{
    // These score the same with any hand that fits, so a better hand of the type cannot earn more.
    return type == FULL_HOUSE || type == STRAIGHT_SMALL || type == STRAIGHT_LARGE || type == YATZY;
}

std::vector<int> PairValuesWithOpenBox(const YatzyPlayer& player)
{
    std::vector<int> values = onePair.GroupValues(player.DiceGameHand);
    // CategorySubmited asks about every grid, so a pair of fives stays in the list while one grid
    // still has its fives open.
    std::erase_if(values, [&](int value) { return player.CategorySubmited(UpperCategoryOf(value)); });
    return values;
}

/// Whether the hand is good enough to go into the `later` of two open boxes of one type, which scores double.
bool DeservesLaterGrid(const YatzyPlayer& player, int earlier, int later)
{
    const YatzyWinCategoryType type = CategoryTypeAt(later);
    // No better hand is worth waiting for here, so the doubled box is taken without a look at the
    // dice.
    if (HasFixedScore(type))
        return true;
    // The other lower boxes vary with the dice: the hand has to be above par, and one exactly at
    // par goes to the earlier grid.
    if (!IsUpperCategory(type))
        return player.Category(earlier).APSpart() > 0;

    // Each rating includes the bonus prospects of its own grid, so the two can differ for the same
    // dice. On a tie the count decides: sixes need 4 * 6 = 24 points for the later grid, and three
    // sixes with 18 go to the earlier one.
    const float gain = player.OPS(later, false) - player.OPS(earlier, false);
    return gain > 0 || (gain == 0 && player.Category(later).GetPoints() >= diceWorthDoubling * DieValueOf(type));
}

} // namespace

bool YatzyPlayer::HasPair() const
{
    return onePair.Check(DiceGameHand) || HasTwoPairs();
}

bool YatzyPlayer::HasTwoPairs() const
{
    return twoPairs.Check(DiceGameHand);
}

bool YatzyPlayer::HasGoodPair() const
{
    // An empty optional compares less than any number, so a hand without a pair gives false.
    return onePair.maxValue(DiceGameHand) >= lowestGoodValue;
}

bool YatzyPlayer::HasGoodTrip() const
{
    return trip.maxValue(DiceGameHand) >= lowestGoodValue;
}

bool YatzyPlayer::HasPartOfStraight() const
{
    return !GetPotentialStraightIndexes().empty();
}

bool YatzyPlayer::TripAssociatedGroupSubmited() const
{
    const std::optional<int> value = trip.maxValue(DiceGameHand);
    // False without a trip; the empty optional is tested before its value is read.
    return value && CategorySubmited(UpperCategoryOf(*value));
}

bool YatzyPlayer::AllPairsCategoriesSubmited() const
{
    // Also true when the hand holds no pair at all.
    return PairValuesWithOpenBox(*this).empty();
}

DiceIndexes YatzyPlayer::GetTwoPairIndexes() const
{
    return twoPairs.GetMatchingIndexes(DiceGameHand);
}

DiceIndexes YatzyPlayer::GetAllPairIndexes() const
{
    return HasTwoPairs() ? GetTwoPairIndexes() : onePair.GetMatchingIndexes(DiceGameHand);
}

DiceIndexes YatzyPlayer::GetBestPairIndexes() const
{
    const std::optional<int> value = onePair.maxValue(DiceGameHand);
    return value ? DiceGameHand.IndexesOf(*value) : DiceIndexes{};
}

DiceIndexes YatzyPlayer::GetBestNotCompletedPairIndexes() const
{
    const std::vector<int> values = PairValuesWithOpenBox(*this);
    // The maximum of an empty range is undefined, so the empty case has to be answered first.
    return values.empty() ? DiceIndexes{} : DiceGameHand.IndexesOf(std::ranges::max(values));
}

DiceIndexes YatzyPlayer::GetPotentialStraightIndexes() const
{
    return Consecutive(potentialStraightLength).GetMatchingIndexes(DiceGameHand);
}

float YatzyPlayer::OPS(int categoryIndex, bool pointsOnly) const
{
    const YatzyWinCategory& category = Category(categoryIndex);
    if (category.IsSubmited())
        return 0;

    // With `pointsOnly` neither par nor the bonus prospects below play a part.
    const auto points = static_cast<float>(category.TNSPart());
    if (pointsOnly)
        return points + category.APSpartOffset();

    const float abovePar = category.APSpart();
    // An upper box helps towards a bonus that is still open if the hand is at par or better, or if
    // the grid's upper boxes reach the target once this one is filled.
    const bool servesBonus =
        IsUpperCategory(category.winCategoryType) && !BonusSubmited(categoryIndex) &&
        (abovePar >= 0 || GetLeftPartPoints(false, categoryIndex) >= YatzyBonusCategory::standardTarget);
    // Adding the award lifts a box that serves the bonus above a similar one that does not.
    if (servesBonus)
        return YatzyBonusCategory::pointsAwarded + points + abovePar;
    // A fixed score counts in full, a varying one by its distance from par alone. With 25 points
    // and 5 above par, a fixed box rates 30 and a varying one 5.
    return HasFixedScore(category.winCategoryType) ? points + abovePar : abovePar;
}

std::optional<YatzyPlayer::RatedCategory> YatzyPlayer::GetMaxOPS(bool pointsOnly) const
{
    // Starts empty and not at 0, since ratings can be negative and a sheet with nothing but
    // negative ones still needs an answer. The strict comparison keeps the first box on a tie.
    std::optional<RatedCategory> best;
    for (const int index : OpenCategoryIndexes()) {
        if (const float ops = OPS(index, pointsOnly); !best || ops > best->ops)
            best = {index, ops};
    }
    return best;
}

std::optional<int> YatzyPlayer::GetBestNegativeOPSCategoryIndex() const
{
    const std::vector<int> open = OpenCategoryIndexes();
    if (open.empty())
        return std::nullopt;
    // The dice play no part: the lowest NegativeOrderValue wins, and the first such box on a tie.
    return std::ranges::min(open, {}, [this](int index) { return Category(index).NegativeOrderValue; });
}

int YatzyPlayer::GetBestCategoryIndex(int categoryIndex) const
{
    if (categoryIndex >= playableCategoriesPerGrid)
        return categoryIndex;

    std::vector<int> open = GetCategoriesIndexesOfType(CategoryTypeAt(categoryIndex));
    std::erase_if(open, [this](int index) { return Category(index).IsSubmited(); });
    // When the type is filled on every grid, the answer is the filled box that was asked about, so
    // the caller has to check it.
    if (open.empty())
        return categoryIndex;
    // With a single box left, front and back are the same box and either branch gives it.
    return DeservesLaterGrid(*this, open.front(), open.back()) ? open.back() : open.front();
}

int YatzyPlayer::GetLeftPartPoints(bool onlySubmited, int categoryIndex) const
{
    const YatzyWinCategory& category = Category(categoryIndex);
    // A filled box is already in the bonus box's sum and must not be added twice.
    const bool addsItself = !onlySubmited && IsUpperCategory(category.winCategoryType) && !category.IsSubmited();
    return BonusCategory(categoryIndex).sumOf6Categories() + (addsItself ? category.GetPoints() : 0);
}

} // namespace Yatzy
