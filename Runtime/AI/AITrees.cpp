/*
 * Holds the two decision trees as compile-time tables, together with the questions that their rows
 * ask. Each row names a question and where yes and no lead, either to a row further down or to a
 * leaf. Both trees start with five and four equal dice and work down through the full house, three
 * of a kind, straights and pairs to single dice. The questions are shared where the trees agree,
 * so a change to one can alter both. AlwaysReachesALeaf checks the links during compilation, and
 * Worst and Best hand out views of the tables.
 */
#include "Runtime/AI/AITrees.h"

#include "Runtime/AI/AISituation.h"

#include <algorithm>
#include <array>

namespace Yatzy::AITrees {
namespace {

using enum AIEndNode;
using enum AINodeName;
using enum YatzyWinCategoryType;
using Situation = const AISituation&;

// clang-format off

// Five and four equal dice
constexpr AIQuestion hasYatzy{"Has Yatzy",
    [](Situation s) { return s.player.HasYatzy(); }};
// The best tree asks this in two places: with a yatzy in hand, to choose the box, and with a full
// house in hand, to see whether breaking it up for a yatzy can still pay.
constexpr AIQuestion yatzyFilled{"Yatzy submited",
    [](Situation s) { return !s.IsOpen(YATZY); }};
// A yes leads to KeepQuadAndRoll in both trees without asking for rolls left. After the last roll
// that leaf fills the best box instead.
constexpr AIQuestion hasQuad{"Has Quad",
    [](Situation s) { return s.player.HasQuad(); }};

// A full house
constexpr AIQuestion hasOpenFullHouse{"Has Full and full not submited",
    [](Situation s) { return s.player.HasFullHouse() && s.IsOpen(FULL_HOUSE); }};
// HasRollsLeft counts extra rolls when they are allowed, whereas the questions that compare
// StandardRollsLeft ignore them.
constexpr AIQuestion nothingBeatsFullHouse{"Chance trip number all submited or no rolls left",
    [](Situation s) { return s.AllFullHouseNeighbourCategoriesSubmited() || !s.HasRollsLeft(); }};
constexpr AIQuestion riskyWithGoodTrip{"Feeling Risky and Has good trip(>3)",
    [](Situation s) { return s.FeelingRisky() && s.player.HasGoodTrip(); }};
// Needs exactly two standard rolls. With one left the full house is submitted whatever the draw
// says.
constexpr AIQuestion riskyWithTwoRolls{"Feeling Risky and rolls left == 2",
    [](Situation s) { return s.FeelingRisky() && s.player.StandardRollsLeft() == 2; }};

// Three equal dice
constexpr AIQuestion hasTrip{"Has Trip",
    [](Situation s) { return s.player.HasTrip(); }};
constexpr AIQuestion hasUsableTrip{"Has Trip && TRIP or QUAD or full or yatzy or group not submited",
    [](Situation s) {
        // The worst tree gives up three of a kind only when the full house, yatzy, TRIP, QUAD and
        // the matching upper box are all filled. The best tree asks the same things in separate
        // rows.
        return s.player.HasTrip()
            && (s.FullOrYatzyNotSubmited() || !s.player.TripAssociatedGroupSubmited() || s.IsOpen(TRIP, QUAD));
    }};
// Three low dice get a no even with TRIP or QUAD open. The best tree then keeps them only if their
// upper box, the full house or the yatzy is open, and otherwise goes on to the runs and pairs.
constexpr AIQuestion goodTripHasBox{"Is A Good Trip && TRIP or QUAD not submited",
    [](Situation s) { return s.player.HasGoodTrip() && s.IsOpen(TRIP, QUAD); }};
constexpr AIQuestion tripUpperBoxOpen{"Check trip associated left group not submited",
    [](Situation s) { return !s.player.TripAssociatedGroupSubmited(); }};
// The last use the best tree sees for three of a kind. A no goes straight to
// CheckForPartOfStraight and skips the rows for finished straights: with three of five dice equal
// there are at most three different values, too few for one.
constexpr AIQuestion fullOrYatzyOpen{"Full or Yatzy not submited?",
    [](Situation s) { return s.FullOrYatzyNotSubmited(); }};

// Straights
constexpr AIQuestion hasLargeStraight{"Has Large Straight",
    [](Situation s) { return s.player.HasStraightLarge(); }};
// One open box of either kind is enough, as SubmitBestOPS then chooses where the large straight
// goes.
constexpr AIQuestion anyStraightOpen{"Any straight not submited",
    [](Situation s) { return s.AnyStraightNotSubmited(); }};
constexpr AIQuestion hasSmallStraight{"Has Small Straight",
    [](Situation s) { return s.player.HasStraightSmall(); }};
// Asks for rolls itself, so that after the last roll the walk goes on to smallStraightOpen.
// Without that, the keep leaf would turn to SubmitBestOPS and pass over SubmitToSmallStraight.
constexpr AIQuestion canTryForLarge{"Rolls Left and large LS not submited",
    [](Situation s) { return s.HasRollsLeft() && s.IsOpen(STRAIGHT_LARGE); }};
constexpr AIQuestion smallStraightOpen{"Small Straight not submited",
    [](Situation s) { return s.IsOpen(STRAIGHT_SMALL); }};
constexpr AIQuestion hasUsableRun{"Potential straight and any straight not submited",
    [](Situation s) { return s.RunCouldMakeStraight(); }};
constexpr AIQuestion longShotAtLarge{"Potential straight and SS Submited and LS not submited and rolls left = 1",
    [](Situation s) {
        // The only case in which the worst tree keeps a run. The best tree calls the same state
        // too risky, unless the large straight is the last box left.
        return s.player.HasPartOfStraight() && !s.IsOpen(STRAIGHT_SMALL) && s.IsOpen(STRAIGHT_LARGE)
            && s.player.StandardRollsLeft() == 1;
    }};
constexpr AIQuestion goodPairBesideRun{"Has Pair that is potentially a good trip",
    [](Situation s) { return s.player.HasGoodPair(); }};
// Settles the choice between a good pair and a run by a draw: yes keeps the pair, no goes on to
// weigh the run.
constexpr AIQuestion feelingRisky{"Feeling Risky",
    [](Situation s) { return s.FeelingRisky(); }};
// Here yes means that the run is not kept, and the walk goes on to the pairs. The run can still be
// kept at the very end by LastCheckAndRollAllDices, when neither a pair nor a single die was
// chosen.
constexpr AIQuestion runTooRisky{"Is Keeping potential straight too risky",
    [](Situation s) { return s.PotentialStraightTooRisky(); }};

// Pairs
constexpr AIQuestion hasUsableTwoPairs{"Has 2 pairs and full not submited",
    [](Situation s) { return s.TwoPairsCouldMakeFullHouse(); }};
constexpr AIQuestion hasGoodPair{"Has Good Pair(dice>3)",
    [](Situation s) { return s.player.HasGoodPair(); }};
constexpr AIQuestion tripOrQuadOpen{"Trip or Quad not submited",
    [](Situation s) { return s.IsOpen(TRIP, QUAD); }};
// Good pairs reach this row of the best tree as well, when neither TRIP nor QUAD is open for them.
constexpr AIQuestion hasPair{"Has Pair",
    [](Situation s) { return s.player.HasPair(); }};
// The worst tree treats the yatzy like the other boxes here, while the best tree gives it a row of
// its own with a draw.
constexpr AIQuestion anyKindOpen{"Trip, Quad, Full or yatzy not submited",
    [](Situation s) { return s.IsOpen(TRIP, QUAD, FULL_HOUSE, YATZY); }};
// Stands before tripQuadOrFullOpen in the best tree, so a pair with an open upper box is preferred
// to the best pair.
constexpr AIQuestion pairUpperBoxOpen{"Pair group category not submited",
    [](Situation s) { return !s.player.AllPairsCategoriesSubmited(); }};
constexpr AIQuestion tripQuadOrFullOpen{"Trip, Quad or Full not submited",
    [](Situation s) { return s.IsOpen(TRIP, QUAD, FULL_HOUSE); }};
// IsOpen comes first, so a filled yatzy ends the question without a draw. When the yatzy is the
// last box, the answer is yes without one.
constexpr AIQuestion yatzyWorthATry{"Yatzy not submited and feeling risky or is last category",
    [](Situation s) { return s.IsOpen(YATZY) && s.FeelingRiskyForCategory(YATZY); }};

// Single dice
constexpr AIQuestion anyUpperBoxScores{"Check on left side not submited",
    [](Situation s) { return s.GetGreatestLeftUncompletedDice().has_value(); }};

// With 4 4 4 2 2 and the full house open, the walk answers no to yatzy and quad and yes at
// Full_Check, and submits at once, even with two rolls left. The last row rolls all dice without
// the final look at two pairs and runs that the best tree takes.
constexpr auto worstTree = std::to_array<AINode>({
//   Node                         Question           Yes                                 No
    {CheckForYatzy,               hasYatzy,          TryToSubmitYatzy,                   CheckForQuad},
    {TryToSubmitYatzy,            yatzyFilled,       SubmitBestOPS,                      SubmitToYatzy},
    {CheckForQuad,                hasQuad,           KeepQuadAndRoll,                    Full_Check},
    {Full_Check,                  hasOpenFullHouse,  SubmitToFullHouse,                  X3_Check},
    {X3_Check,                    hasUsableTrip,     KeepTripAndRoll,                    LS_Check},

    {LS_Check,                    hasLargeStraight,  LS_StraightAvaillable,              SS_Check},
    {LS_StraightAvaillable,       anyStraightOpen,   SubmitBestOPS,                      CheckDefault},
    {SS_Check,                    hasSmallStraight,  SS_RollsLeftAndLSAvaillable,        CheckForPartOfStraight},
    {SS_RollsLeftAndLSAvaillable, canTryForLarge,    KeepSmallStraightAndRoll,           SS_SmallStraightAvaillable},
    {SS_SmallStraightAvaillable,  smallStraightOpen, SubmitToSmallStraight,              X2_2_Check},
    {CheckForPartOfStraight,      longShotAtLarge,   KeepPotentialStraightAndRoll,       X2_2_Check},

    {X2_2_Check,                  hasUsableTwoPairs, KeepTwoPairsAndRoll,                X2_Check},
    {X2_Check,                    hasPair,           X2_CheckTripQuadFullYatzy,          CheckDefault},
    {X2_CheckTripQuadFullYatzy,   anyKindOpen,       KeepBestPairAndRoll,                CheckDefault},

    {CheckDefault,                anyUpperBoxScores, KeepGreatestLeftUncompletedAndRoll, RollAllDices},
});

// Take 4 4 4 2 2 again, with the full house, TRIP and the yatzy open and two standard rolls left.
// Full_NeighbourCategories says no because TRIP is open, Full_YatzySubmited says no, and
// Full_SubmitOrRoll then depends on the draw: keep the three fours and roll, or submit the full
// house.
constexpr auto bestTree = std::to_array<AINode>({
//   Node                                 Question               Yes                                  No
    {CheckForYatzy,                       hasYatzy,              TryToSubmitYatzy,                    CheckForQuad},
    {TryToSubmitYatzy,                    yatzyFilled,           SubmitBestOPS,                       SubmitToYatzy},
    {CheckForQuad,                        hasQuad,               KeepQuadAndRoll,                     Full_Check},

    {Full_Check,                          hasOpenFullHouse,      Full_NeighbourCategories,            X3_Check},
    {Full_NeighbourCategories,            nothingBeatsFullHouse, SubmitToFullHouse,                   Full_YatzySubmited},
    {Full_YatzySubmited,                  yatzyFilled,           Full_SubmitOrOPS,                    Full_SubmitOrRoll},
    {Full_SubmitOrOPS,                    riskyWithGoodTrip,     SubmitBestOPS,                       SubmitToFullHouse},
    {Full_SubmitOrRoll,                   riskyWithTwoRolls,     KeepTripAndRoll,                     SubmitToFullHouse},

    {X3_Check,                            hasTrip,               X3_GoodTrip,                         LS_Check},
    {X3_GoodTrip,                         goodTripHasBox,        KeepTripAndRoll,                     X3_LeftAssociatedGroupSubmited},
    {X3_LeftAssociatedGroupSubmited,      tripUpperBoxOpen,      KeepTripAndRoll,                     X3_CheckFullYatzyChance},
    {X3_CheckFullYatzyChance,             fullOrYatzyOpen,       KeepTripAndRoll,                     CheckForPartOfStraight},

    {LS_Check,                            hasLargeStraight,      LS_StraightAvaillable,               SS_Check},
    {LS_StraightAvaillable,               anyStraightOpen,       SubmitBestOPS,                       CheckDefault},
    {SS_Check,                            hasSmallStraight,      SS_RollsLeftAndLSAvaillable,         CheckForPartOfStraight},
    {SS_RollsLeftAndLSAvaillable,         canTryForLarge,        KeepSmallStraightAndRoll,            SS_SmallStraightAvaillable},
    {SS_SmallStraightAvaillable,          smallStraightOpen,     SubmitToSmallStraight,               X2_2_Check},

    {CheckForPartOfStraight,              hasUsableRun,          CheckForPartOfStraightCheckGoodPair, X2_2_Check},
    {CheckForPartOfStraightCheckGoodPair, goodPairBesideRun,     KeepPotentialStraightOrPairAndRoll,  CheckForPartOfStraightRiskAssesment},
    {KeepPotentialStraightOrPairAndRoll,  feelingRisky,          KeepBestPairAndRoll,                 CheckForPartOfStraightRiskAssesment},
    {CheckForPartOfStraightRiskAssesment, runTooRisky,           X2_2_Check,                          KeepPotentialStraightAndRoll},

    // Two pairs only show in the decision path here: this tree goes on to weigh them one by one.
    {X2_2_Check,                          hasUsableTwoPairs,     X2_Good_Check,                       X2_Good_Check},
    {X2_Good_Check,                       hasGoodPair,           X2_Good_CheckTripQuad,               X2_Check},
    {X2_Good_CheckTripQuad,               tripOrQuadOpen,        KeepBestPairAndRoll,                 X2_Check},
    {X2_Check,                            hasPair,               X2_Check_GroupCategoryNotSubmited,   CheckDefault},
    {X2_Check_GroupCategoryNotSubmited,   pairUpperBoxOpen,      KeepBestNotCompletedPairAndRoll,     X2_Check_FullTripQuad},
    {X2_Check_FullTripQuad,               tripQuadOrFullOpen,    KeepBestPairAndRoll,                 X2_Check_Yatzy},
    {X2_Check_Yatzy,                      yatzyWorthATry,        KeepBestPairAndRoll,                 CheckDefault},

    {CheckDefault,                        anyUpperBoxScores,     KeepGreatestLeftUncompletedAndRoll,  LastCheckAndRollAllDices},
});

// clang-format on

/// Whether every answer leads to a leaf or to a later row, so that every walk ends.
constexpr bool AlwaysReachesALeaf(AITree tree)
{
    // Each pass checks the first remaining row against those after it. A link to the row itself or
    // to an earlier one finds no match, and a name repeated further down is counted twice, so both
    // are refused.
    for (; !tree.empty(); tree = tree.subspan(1)) {
        for (const AINodeBase& next : {tree.front().onTrue, tree.front().onFalse}) {
            const auto* name = std::get_if<AINodeName>(&next);
            if (name && std::ranges::count(tree.subspan(1), *name, &AINode::name) != 1)
                return false;
        }
    }
    // An empty tree passes too, and is turned away by AINodeManager when it is walked.
    return true;
}

// Stops the build when a row that others lead to is removed or moved above them.
static_assert(AlwaysReachesALeaf(worstTree));
static_assert(AlwaysReachesALeaf(bestTree));

} // namespace

AITree Worst()
{
    // The table has static storage, so the returned span stays valid for as long as a caller keeps
    // it.
    return worstTree;
}

AITree Best()
{
    return bestTree;
}

} // namespace Yatzy::AITrees
