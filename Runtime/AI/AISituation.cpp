/*
 * Answers what the tree rows and the leaves ask about the dice, the open boxes and the rolls left.
 * Nothing is cached, so each call reads the player afresh, and FeelingRisky draws again each time.
 */
#include "Runtime/AI/AISituation.h"

#include "Platform/Engine/Random.h"
#include "Runtime/Namespaces.h"

#include <algorithm>

namespace Yatzy {
namespace {

using enum YatzyWinCategoryType;

constexpr int mostCautiousRound = 9;
constexpr int riskDrawOutcomes = 11;

bool IsOpenAndScores(const YatzyWinCategory& category)
{
    return !category.IsSubmited() && category.GetPoints() > 0;
}

} // namespace

bool AISituation::HasRollsLeft() const
{
    return extraRoll ? player.HasRollsLeft() : player.HasStandardRollsLeft();
}

bool AISituation::AnyStraightNotSubmited() const
{
    return IsOpen(STRAIGHT_SMALL, STRAIGHT_LARGE);
}

bool AISituation::FullOrYatzyNotSubmited() const
{
    return IsOpen(FULL_HOUSE, YATZY);
}

bool AISituation::TwoPairsCouldMakeFullHouse() const
{
    return player.HasTwoPairs() && IsOpen(FULL_HOUSE);
}

bool AISituation::RunCouldMakeStraight() const
{
    return player.HasPartOfStraight() && AnyStraightNotSubmited();
}

bool AISituation::PotentialStraightTooRisky() const
{
    // An open small straight is never too risky. With only the large one open, the run is worth
    // keeping with exactly two standard rolls left, or when that box is the last.
    if (IsOpen(STRAIGHT_SMALL) || player.IsLastRemainingCategory(STRAIGHT_LARGE))
        return false;
    return !IsOpen(STRAIGHT_LARGE) || player.StandardRollsLeft() != 2;
}

bool AISituation::AllFullHouseNeighbourCategoriesSubmited() const
{
    // An open upper box that would score 0 with these dice does not count as a neighbour.
    return !IsOpen(CHANCE, TRIP) && std::ranges::none_of(player.rules, [](const auto& category) {
        return IsUpperCategory(category->winCategoryType) && IsOpenAndScores(*category);
    });
}

std::optional<int> AISituation::GetGreatestLeftUncompletedDice() const
{
    for (int value = GameDie::faces.back(); value >= GameDie::faces.front(); --value) {
        const DiceIndexes dice = player.DiceGameHand.IndexesOf(value);
        if (!dice.empty() && IsOpenAndScores(player.Category(CategoryIndexOf(UpperCategoryOf(value)))))
            return dice.front();
    }
    return std::nullopt;
}

bool AISituation::FeelingRisky() const
{
    // Round index 0 gives 9, which passes for draws 0 to 9 out of 0 to 10. From index 9 on only a
    // draw of 0 passes.
    return std::max(0, mostCautiousRound - roundIndex) >= Random::Range(0, riskDrawOutcomes);
}

bool AISituation::FeelingRiskyForCategory(YatzyWinCategoryType type) const
{
    return player.IsLastRemainingCategory(type) || FeelingRisky();
}

} // namespace Yatzy
