/*
 * Carries a player through a turn: a roll spends from the budget in TotalRollsLeft, Check scores
 * the dice into the open boxes, and submitting a box closes it and empties the budget. Because
 * scoring is separate from rolling, Check has to follow a change of the dice before the points are
 * read. A submission also records the box, dice and rolls left, from which UndoLastSubmition
 * restores the turn. The queries derive their answers from the sheet and the hand and store
 * nothing.
 */
#include "Runtime/YatzyGame/YatzyPlayer.h"

#include "Runtime/YatzyGame/Category/YatzyBonusCategory.h"

#include <algorithm>
#include <ranges>

namespace Yatzy {
namespace {

using enum YatzyWinCategoryType;

/// As good as unlimited, and still safe to add to and to save.
constexpr int mostExtraRollsPerTurn = 1000;
/// Up to this level, the robot has to throw a lucky first roll again.
constexpr int highestHandicappedLevel = 3;

// The view is lazy and refers to the player's own sheet, so it must not outlive the player. Filled
// bonus boxes are included.
auto Filled(const YatzyPlayer& player)
{
    return player.rules | std::views::filter(&YatzyWinCategory::IsSubmited);
}

} // namespace

// An override is taken as given, while the configured number is clamped: -2 becomes 0 and 5000
// becomes 1000. The budget itself stays at 0 until ResetRolls.
YatzyPlayer::YatzyPlayer(QString playerName, bool ai, const YatzyRuleSettings& settings, int diceCount,
                         std::optional<int> extraRollLimitPerTurnOverride)
    : PlayerName(std::move(playerName)),
      AI(ai),
      ExtraRollsPerTurn(
          extraRollLimitPerTurnOverride.value_or(std::clamp(settings.extraRollsPerTurn, 0, mostExtraRollsPerTurn))),
      DiceGameHand(ai, settings)
{
    for (int die = 0; die < diceCount; ++die)
        DiceGameHand.AddDice();
}

void YatzyPlayer::UpdateAvailableActions(const YatzyActions& actions)
{
    availableActions = YatzyAvailableActionsParser::Parse(actions);
}

void YatzyPlayer::RollDices(const std::optional<FacePlan>& customFaceIndexes)
{
    if (customFaceIndexes) {
        DiceGameHand.RollAllDices(*customFaceIndexes);
    } else {
        RollWithChances();
        // The roll is not spent yet, so BeforeFirstRoll still holds here and both throws cost one
        // roll. The second throw stands whatever it shows.
        if (AI && AILevel <= highestHandicappedLevel && BeforeFirstRoll() && HasCombination())
            RollWithChances();
    }

    // The budget is lowered before the comparison. With one extra roll a turn starts at 4: the
    // first roll leaves 3 and is not counted, the next three are.
    if (--TotalRollsLeft < StandardRollsPerTurn)
        ++ExtraRollCount;
}

void YatzyPlayer::RollWithChances()
{
    std::vector<YatzyWinCategoryType> open;
    for (const auto& category : rules) {
        if (!category->IsSubmited())
            open.push_back(category->winCategoryType);
    }
    // RollId is read before the roll is spent, so it is 0 for the first roll of a turn.
    DiceGameHand.RollAllDiceWithCustomRules(RollId(), AILevel, open);
}

void YatzyPlayer::Check()
{
    for (const auto& category : rules) {
        // A filled box keeps the points it was submitted with, whatever the dice show later.
        if (!category->IsSubmited())
            category->Check(DiceGameHand);
    }
}

void YatzyPlayer::SubmitCategory(int categoryIndex, bool enableExtraYatzyBonus, int extraYatzyPoints)
{
    YatzyWinCategory& category = *rules.at(categoryIndex);
    // Must be taken before the rolls are zeroed below, since undo gives them back. Each submission
    // replaces the previous state, so one filling at most can be undone.
    lastCategorySubmitState = {categoryIndex, DiceGameHand.Values(), TotalRollsLeft};
    category.Submit(enableExtraYatzyBonus && EarnsExtraYatzyBonus(category) ? extraYatzyPoints : 0);
    TotalRollsLeft = 0;
    hasSubmited = true;
}

bool YatzyPlayer::EarnsExtraYatzyBonus(const YatzyWinCategory& category) const
{
    // The dice must show a Yatzy that goes into another box, after the Yatzy box was filled with
    // points. A Yatzy box sacrificed for 0 earns no bonus later.
    return !category.IsBonus() && category.winCategoryType != YATZY && HasYatzy() && CategorySubmited(YATZY) &&
           Category(CategoryIndexOf(YATZY)).GetPoints() != 0;
}

void YatzyPlayer::UndoLastSubmition()
{
    if (!lastCategorySubmitState)
        return;

    const StateOnCategorySubmit& last = *lastCategorySubmitState;
    rules.at(last.categoryIndex)->SetSubmited(false);
    hasSubmited = false;
    TotalRollsLeft = last.rollsLeft;
    // The state keeps values but a die is set by face index, hence the conversion. The dice are
    // set one by one, not through the hand, whose rolls would skip the held ones.
    for (std::size_t index = 0; index < last.diceValues.size(); ++index)
        DiceGameHand.items.at(index).Roll(GameDie::FaceIndexOf(last.diceValues[index]));
}

int YatzyPlayer::StandardRollsLeft() const
{
    // Extra rolls count as the last ones spent. With one extra roll, 4 left means 3 standard ones,
    // and 1 left means none.
    return std::max(0, TotalRollsLeft - ExtraRollsPerTurn);
}

bool YatzyPlayer::AllDiceHeld() const
{
    return std::ranges::all_of(DiceGameHand.items, &GameDie::held);
}

int YatzyPlayer::DicesSelectedCount() const
{
    return static_cast<int>(std::ranges::count_if(DiceGameHand.items, &GameDie::held));
}

const YatzyBonusCategory& YatzyPlayer::BonusCategory(int categoryIndex) const
{
    // The cast to a reference throws std::bad_cast if that box is of another class, so callers
    // need no null check.
    return dynamic_cast<const YatzyBonusCategory&>(Category(CategoryIndexOf(BONUS, GridAt(categoryIndex))));
}

int YatzyPlayer::TotalPoints() const
{
    int total = 0;
    // The multiplier applies to the box's points but not to its bonus: 25 points at a multiplier
    // of 2 with a bonus of 100 make 150.
    for (const auto& category : Filled(*this))
        total += category->GetPoints() * category->pointsMultiplier + category->bonusPoints;
    return total;
}

int YatzyPlayer::TotalYatzys() const
{
    return static_cast<int>(std::ranges::count_if(Filled(*this), [](const auto& category) {
        return (category->winCategoryType == YATZY && category->GetPoints() > 0) || category->bonusPoints > 0;
    }));
}

int YatzyPlayer::GetRulesSubmitedCount() const
{
    return static_cast<int>(std::ranges::count(Filled(*this), false, &YatzyWinCategory::IsBonus));
}

std::vector<int> YatzyPlayer::OpenCategoryIndexes() const
{
    std::vector<int> open;
    for (int index = 0; index < std::ssize(rules); ++index) {
        if (Category(index).CanBeFilled())
            open.push_back(index);
    }
    return open;
}

bool YatzyPlayer::CategorySubmited(YatzyWinCategoryType type) const
{
    // With no box of the type, as on an empty sheet, this is true.
    return std::ranges::all_of(GetCategoriesOfType(type), &YatzyWinCategory::IsSubmited);
}

bool YatzyPlayer::BonusSubmited(int categoryIndex) const
{
    return BonusCategory(categoryIndex).IsSubmited();
}

std::vector<const YatzyWinCategory*> YatzyPlayer::GetCategoriesOfType(YatzyWinCategoryType type) const
{
    std::vector<const YatzyWinCategory*> categories;
    for (const int index : GetCategoriesIndexesOfType(type))
        categories.push_back(&Category(index));
    return categories;
}

std::vector<int> YatzyPlayer::GetCategoriesIndexesOfType(YatzyWinCategoryType type) const
{
    std::vector<int> indexes;
    // The grids lie one after another in the same order, so stepping by a grid's length finds the
    // type once on each.
    for (int index = CategoryIndexOf(type); index < std::ssize(rules); index += categoriesPerGrid)
        indexes.push_back(index);
    return indexes;
}

std::vector<YatzyWinCategoryType> YatzyPlayer::GetListOfCategoriesSubmited() const
{
    std::vector<YatzyWinCategoryType> types;
    for (const auto& category : Filled(*this)) {
        if (!category->IsBonus() && std::ranges::count(types, category->winCategoryType) == 0)
            types.push_back(category->winCategoryType);
    }
    return types;
}

bool YatzyPlayer::IsLastRemainingCategory(YatzyWinCategoryType type, int threshold) const
{
    // On one grid the added 1 stands for the type itself: threshold 0 requires it to be the last
    // untouched type, threshold 1 allows one other.
    const auto untouched = playableCategoriesPerGrid - std::ssize(GetListOfCategoriesSubmited());
    return !CategorySubmited(type) && untouched <= threshold + 1;
}

bool YatzyPlayer::Meets(YatzyWinCategoryType type) const
{
    // The first grid's box answers for the type even when it is filled, because only its criteria
    // are used.
    return Category(CategoryIndexOf(type)).rules->CheckAnyCondition(DiceGameHand);
}

bool YatzyPlayer::HasCombination() const
{
    // Every better combination contains one of these two.
    return HasTrip() || HasStraightSmall();
}

DiceIndexes YatzyPlayer::GetWinCategoryMatchingIndexes(YatzyWinCategoryType type) const
{
    const auto& rule = Category(CategoryIndexOf(type)).rules;
    return rule ? rule->GetMatchingIndexes(DiceGameHand) : DiceIndexes{};
}

DiceIndexes YatzyPlayer::GetSmallStraightIndexes() const
{
    return GetWinCategoryMatchingIndexes(STRAIGHT_SMALL);
}

} // namespace Yatzy
