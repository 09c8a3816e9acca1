/*
 * Plans a roll by steering some dice to chosen faces and leaving the rest to be thrown. PlanRoll
 * sets up an object for the hand and the open boxes, then picks a strategy by the number of the
 * roll. The reroll strategies draw against a chance, check the held dice and write to the plan
 * through HandOut. On extra rolls there is one draw, after which helpers only collect wanted
 * values, to be shuffled and handed out together.
 */
#include "Runtime/YatzyGame/DiceChances.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"
#include "Runtime/Misc/Extensions/EnumerableExtension.h"
#include "Runtime/Misc/Utilities/CheckProbability.h"
#include "Runtime/Namespaces.h"

#include <algorithm>
#include <deque>

namespace Yatzy {
namespace {

using enum YatzyWinCategoryType;
using EnumerableExtension::PickRandom;

constexpr int lowestValue = GameDie::faces.front();
constexpr int highestValue = GameDie::faces.back();

/// A chance that shrinks as the robot gets stronger.
struct LevelChance {
    int percentAtLevel0;
    int dropPerLevel;

    /// In floating point, since the level may come from configuration and be absurdly large.
    [[nodiscard]] float At(int level) const
    {
        return static_cast<float>(percentAtLevel0) - static_cast<float>(dropPerLevel) * static_cast<float>(level);
    }
};

// Level 2 gives 90 - 2 * 20 = 50 percent, before the hand's own factor is applied.
constexpr LevelChance standardRollChance{.percentAtLevel0 = 90, .dropPerLevel = 20};
// Level 2 gives 100 - 2 * 10 = 80 percent, so extra rolls lose less to a rising level.
constexpr LevelChance extraRollChance{.percentAtLevel0 = 100, .dropPerLevel = 10};

bool Contains(const auto& values, auto value)
{
    return std::ranges::count(values, value) > 0;
}

std::vector<int> SortedWithoutDoubles(std::vector<int> values)
{
    // Sorting comes first because unique drops only neighbouring doubles: 5, 3, 5 becomes 3, 5.
    std::ranges::sort(values);
    values.erase(std::ranges::unique(values).begin(), values.end());
    return values;
}

/// Two values that give a first roll a head start towards the category.
std::vector<int> HeadStartFor(YatzyWinCategoryType category)
{
    switch (category) {
    case TRIP:
    case QUAD:
    case FULL_HOUSE:
    case YATZY: {
        const int value = Random::Range(lowestValue, highestValue + 1);
        return {value, value};
    }
    case STRAIGHT_SMALL:
    case STRAIGHT_LARGE: {
        // The upper bound is exclusive, so the value stops one short of the highest and its
        // successor is still a face.
        const int value = Random::Range(lowestValue, highestValue);
        return {value, value + 1};
    }
    case CHANCE:
    case BONUS: return {};
    default: return {DieValueOf(category), DieValueOf(category)};
    }
}

/// The values that lengthen the run to a whole hand at one end or the other, the last one added first.
std::vector<int> Lengthen(std::deque<int> run)
{
    std::vector<int> added;
    while (std::ssize(run) < dicePerHand) {
        // From 2, 3, 4 it may go down to 1, after which only upwards is left, to 5; the result is
        // then 5, 1.
        const bool downwards = run.front() != lowestValue && (run.back() == highestValue || Random::Range(0, 2) == 1);
        added.push_back(downwards ? run.emplace_front(run.front() - 1) : run.emplace_back(run.back() + 1));
    }
    std::ranges::reverse(added);
    return added;
}

/// A value from 1 to 5, or 0, which leaves its die to be thrown.
int FillerValue()
{
    return Random::Range(0, highestValue);
}

int FillerValueOtherThan(int value)
{
    int filler = FillerValue();
    while (filler == value)
        filler = FillerValue();
    return filler;
}

} // namespace

// Roll 0 is the first throw, 1 and 2 are the rerolls, and later ones are extra rolls. On roll 2
// the Yatzy chance is tried first, and the ordinary reroll chances apply only if it fails.
FacePlan DiceChances::PlanRoll(const YatzyPlayerHand& hand, int rollId,
                               std::span<const YatzyWinCategoryType> openCategories)
{
    DiceChances chances(hand, openCategories);
    if (rollId == 0)
        chances.ApplyFirstRollCustomChances();
    else if (rollId == 1 || (rollId == 2 && !chances.ApplyExtraYatzyChances()))
        chances.ApplyRerollChances();
    else if (rollId > 2)
        chances.ApplyExtraRollChances();
    return chances.plan;
}

// Members are initialised in the order of their declaration, so held must stay declared before
// heldGroups, which is computed from it.
DiceChances::DiceChances(const YatzyPlayerHand& dice, std::span<const YatzyWinCategoryType> open)
    : hand(dice), openCategories(open), held(dice.HeldValues()), heldGroups(SortedWithoutDoubles(held))
{
    // Dice that no strategy touches keep this and are thrown freely.
    plan.fill(GameDie::anyFace);
}

bool DiceChances::ApplyFirstRollCustomChances()
{
    if (!IsLuckyOnStandardRoll() || openCategories.empty())
        return false;
    // Only the first two entries are set, so the shuffle is what spreads the pair over the hand. A
    // category without a head start leaves the whole plan free.
    std::ranges::transform(HeadStartFor(PickRandom(openCategories)), plan.begin(), GameDie::FaceIndexOf);
    std::ranges::shuffle(plan, Random::Generator());
    return true;
}

// The first strategy that applies ends the search. Each makes its own draw, so a failed one still
// leaves the next its chance.
bool DiceChances::ApplyRerollChances()
{
    return ApplyExtraSuitChances() || ApplyExtraFullChances() || ApplyExtraComboChances();
}

// Uses the hand's own percentages instead of the level's. Three or four held dice must all be
// equal; then the plan asks for that value on every die.
bool DiceChances::ApplyExtraYatzyChances()
{
    if (held.size() != 3 && held.size() != 4)
        return false;
    const float percent = held.size() == 4 ? hand.ExtraYatzyChances_4Dice : hand.ExtraYatzyChances_3Dice;
    if (!IsLucky(percent) || heldGroups.size() != 1)
        return false;
    plan.fill(GameDie::FaceIndexOf(held.front()));
    return true;
}

bool DiceChances::ApplyExtraSuitChances()
{
    if (!IsLuckyOnStandardRoll())
        return false;
    std::deque<int> run;
    // Keeps values with a held neighbour: 2, 3, 4, 6 gives 2, 3, 4, while 2, 3, 6 leaves two, too
    // few to go on.
    std::ranges::copy_if(heldGroups, std::back_inserter(run),
                         [this](int value) { return Contains(held, value - 1) || Contains(held, value + 1); });
    if (run.size() < 3)
        return false;
    HandOut(Lengthen(run));
    return true;
}

bool DiceChances::ApplyExtraFullChances()
{
    if (!IsLuckyOnStandardRoll() || held.size() < 4 || heldGroups.size() != 2)
        return false;
    DieValues shortGroups = heldGroups;
    // A group of three needs no more dice: 3, 3, 3, 5 asks for a 5, while 3, 3, 5, 5 asks for
    // either. With at most five dice in two groups, one is always short, so there is a value to
    // pick.
    std::erase_if(shortGroups, [this](int value) { return HeldCountOf(value) >= 3; });
    HandOut({PickRandom(shortGroups)});
    return true;
}

// Adds a single die to a set of equal ones: holding 4, 4 steers one more 4 and leaves the other
// two dice free.
bool DiceChances::ApplyExtraComboChances()
{
    if (!IsLuckyOnStandardRoll() || held.size() < 2 || heldGroups.size() != 1)
        return false;
    HandOut({held.front()});
    return true;
}

bool DiceChances::ApplyExtraRollChances()
{
    if (!IsLuckyOnExtraRoll())
        return false;

    DieValues wanted;
    if (held.size() == 2) {
        ApplyExtraRollComboChances(wanted);
    } else if (held.size() == 3) {
        // The order matters: three different values aim for a straight, a pair with a single for a
        // full house, and three equal dice for a combination.
        if (!ApplyExtraRollSuitChances(wanted) && !ApplyExtraRollFullChances(wanted))
            ApplyExtraRollComboChances(wanted);
    } else if (held.size() == 4) {
        ApplyExtraRollYatzyChances(wanted);
        if (!ApplyExtraRollSuitChances(wanted))
            ApplyExtraRollFullChances(wanted);
    }

    // Without this the free dice would take the values in the order of collection, a straight's
    // from low to high.
    std::ranges::shuffle(wanted, Random::Generator());
    HandOut(wanted);
    if (held.size() + wanted.size() > hand.items.size())
        Platform::Log::Error("To many values");
    return !wanted.empty();
}

void DiceChances::ApplyExtraRollYatzyChances(DieValues& wanted) const
{
    if (heldGroups.size() == 1)
        wanted.push_back(held.front());
}

// Aims for a run of the whole hand, so doubles rule it out, and so does holding both the lowest
// and the highest value.
bool DiceChances::ApplyExtraRollSuitChances(DieValues& wanted) const
{
    if (heldGroups.size() != held.size() || (Contains(held, lowestValue) && Contains(held, highestValue)))
        return false;
    // Holding 3, 4, 5 starts the run at 2 and asks for 2 and 6; holding 1, 3, 4 starts it at 1 and
    // asks for 2 and 5.
    const int first = Contains(held, lowestValue) ? lowestValue : lowestValue + 1;
    for (int value = first; value < first + dicePerHand; ++value) {
        if (!Contains(held, value))
            wanted.push_back(value);
    }
    return true;
}

bool DiceChances::ApplyExtraRollFullChances(DieValues& wanted) const
{
    if (heldGroups.size() != 2)
        return false;
    // Holding 3, 3, 5 asks for another 5, and the pick below adds a 3 or a 5 to complete the full
    // house.
    std::ranges::copy_if(heldGroups, std::back_inserter(wanted), [this](int value) { return HeldCountOf(value) == 1; });
    wanted.push_back(PickRandom(heldGroups));
    return true;
}

// The result tells whether the held dice are all equal, not whether anything was added to the
// wanted values.
bool DiceChances::ApplyExtraRollComboChances(DieValues& wanted) const
{
    if (heldGroups.size() != 1)
        return false;

    const int value = held.front();
    // The boxes that equal dice can serve; straights are left out, and of the upper boxes only the
    // one for the held value counts.
    const std::array goals{TRIP, QUAD, FULL_HOUSE, YATZY, CHANCE, UpperCategoryOf(value)};
    std::vector<YatzyWinCategoryType> openGoals;
    std::ranges::copy_if(openCategories, std::back_inserter(openGoals),
                         [&](YatzyWinCategoryType type) { return Contains(goals, type); });
    if (openGoals.empty())
        return true;

    const int other = FillerValueOtherThan(value);
    const auto aimFor = [&](std::size_t equalDice, const DieValues& rest) {
        wanted = rest;
        // The subtraction is unsigned, so no more dice may be held than the goal needs. The
        // callers hold two or three, and the smallest goal is three.
        wanted.insert(wanted.end(), equalDice - held.size(), value);
    };
    switch (PickRandom(openGoals)) {
    // Holding 4, 4 asks for one more 4 and two fillers, which may be 4 as well; the goals below
    // use a filler that differs.
    case TRIP: aimFor(3, {FillerValue(), FillerValue()}); break;
    case QUAD: aimFor(4, {other}); break;
    case FULL_HOUSE: aimFor(3, {other, other}); break;
    case CHANCE: break;
    default: aimFor(dicePerHand, {});
    }
    return true;
}

// The hand's factor scales every chance, those of the level and the Yatzy percentages alike.
bool DiceChances::IsLucky(float percent) const
{
    return VorlaneUtilities::CheckProbability(percent * hand.CustomRollProbabilitiesFactor);
}

bool DiceChances::IsLuckyOnStandardRoll() const
{
    return IsLucky(standardRollChance.At(hand.aiLevel));
}

bool DiceChances::IsLuckyOnExtraRoll() const
{
    return IsLucky(extraRollChance.At(hand.aiLevel));
}

int DiceChances::HeldCountOf(int value) const
{
    return static_cast<int>(std::ranges::count(held, value));
}

// Gives the values to the dice that are not held, from the first on. Values left over when the
// free dice run out are dropped.
void DiceChances::HandOut(const DieValues& values)
{
    auto next = values.begin();
    for (std::size_t index = 0; index < hand.items.size() && next != values.end(); ++index) {
        if (hand.items[index].held)
            continue;
        // A filler of 0 uses up its die without planning a face: with dice 1 and 3 free, the
        // values 0, 4 leave die 1 to chance and set die 3 to 4.
        if (const int value = *next++; Contains(GameDie::faces, value))
            plan.at(index) = GameDie::FaceIndexOf(value);
    }
}

} // namespace Yatzy
