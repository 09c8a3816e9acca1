#pragma once

#include <span>
#include <variant>

namespace Yatzy {

struct AISituation;

/// The nodes of the decision trees. The two trees share names, and each says what its own node asks.
enum class AINodeName {
    CheckForYatzy,
    TryToSubmitYatzy,
    CheckForQuad,
    Full_Check,
    Full_NeighbourCategories,
    Full_YatzySubmited,
    Full_SubmitOrOPS,
    Full_SubmitOrRoll,
    X3_Check,
    X3_GoodTrip,
    X3_LeftAssociatedGroupSubmited,
    X3_CheckFullYatzyChance,
    LS_Check,
    LS_StraightAvaillable,
    SS_Check,
    SS_RollsLeftAndLSAvaillable,
    SS_SmallStraightAvaillable,
    CheckForPartOfStraight,
    CheckForPartOfStraightCheckGoodPair,
    KeepPotentialStraightOrPairAndRoll,
    CheckForPartOfStraightRiskAssesment,
    X2_2_Check,
    X2_Good_Check,
    X2_Good_CheckTripQuad,
    X2_Check,
    X2_CheckTripQuadFullYatzy,
    X2_Check_GroupCategoryNotSubmited,
    X2_Check_FullTripQuad,
    X2_Check_Yatzy,
    CheckDefault,
};

/// The leaves: what the robot makes up its mind to do. With no roll left, keeping becomes `SubmitBestOPS`.
enum class AIEndNode {
    KeepQuadAndRoll,
    KeepTripAndRoll,
    KeepSmallStraightAndRoll,
    KeepPotentialStraightAndRoll,
    KeepTwoPairsAndRoll,
    KeepAllPairsAndRoll,
    KeepBestPairAndRoll,
    KeepBestNotCompletedPairAndRoll,
    KeepGreatestLeftUncompletedAndRoll,
    /// Keep two pairs or part of a straight if they are of any use, else nothing.
    LastCheckAndRollAllDices,
    RollAllDices,
    SubmitToYatzy,
    SubmitToFullHouse,
    SubmitToSmallStraight,
    SubmitToLargeStraight,
    /// Fill the most valuable box, or sacrifice one when all are poor.
    SubmitBestOPS,
};

/// Where an answer leads.
using AINodeBase = std::variant<AINodeName, AIEndNode>;

struct AIQuestion {
    const char* description;
    bool (*holds)(const AISituation&);
};

/// One row of a decision tree.
struct AINode {
    AINodeName name;
    AIQuestion condition;
    AINodeBase onTrue;
    AINodeBase onFalse;
};

/// The first row is the root. An answer only leads to a later row or to a leaf.
using AITree = std::span<const AINode>;

} // namespace Yatzy
