#pragma once

#include "Platform/Data/EnumNames.h"
#include "Platform/Engine/Event.h"
#include "Runtime/AI/AINode.h"
#include "Runtime/AI/AITrees.h"
#include "Runtime/AI/YatzyEndAction.h"

#include <optional>

namespace Yatzy {

class YatzyGameData;
class YatzyPlayer;

/// The moves that keep dice and roll. The member's name is part of the move's text key.
NAMED_ENUM(YTZ_Keep_Dices_Category, KeepGreatestLeftUncompletedAndRoll, KeepAllPairsAndRoll, KeepTwoPairsAndRoll,
           KeepBestPairAndRoll, KeepBestNotCompletedPairAndRoll, KeepSmallStraightAndRoll, RollAllDices,
           KeepPotentialStraightAndRoll, KeepTripAndRoll, KeepQuadAndRoll);

/// Decides the active player's next move, for the robot or as a hint, by walking one of the `AITrees`. The lower the
/// level, the more often that is the worst tree. It never changes the game.
///
/// A decision yields nothing only when it fails, which is logged.
class AINodeManager {
public:
    static constexpr int strongestLevel = 4;

    /// The game must outlive this object. The text keys of the moves begin with `textKeyPrefix`. The trees are the
    /// shipped ones unless a caller brings its own.
    AINodeManager(const YatzyGameData& gameToPlay, QString textKeyPrefix, AITree worstTree = AITrees::Worst(),
                  AITree bestTree = AITrees::Best());

    /// A move for the robot to make. With `mayExtraRoll`, extra rolls count as rolls left.
    [[nodiscard]] std::optional<YatzyEndAction> CalculateAIAction(int level, bool mayExtraRoll);
    /// The same, but never none: when the decision fails, the failure is logged and the robot makes the first legal
    /// move, so that its game goes on.
    [[nodiscard]] YatzyEndAction DecideRobotMove(int level, bool mayExtraRoll);
    /// A move to show to the player.
    std::optional<YatzyEndAction> Hint(int level);

    /// The path of the last decision, in colour markup.
    [[nodiscard]] const QString& stepsLog() const { return steps; }
    /// The name of the last move.
    [[nodiscard]] const QString& strNextMove() const { return nextMove; }
    /// Raised when these two have changed.
    Event<> Decided;

private:
    std::optional<YatzyEndAction> Process(int level);
    std::optional<YatzyEndAction> Execute(AITree tree);
    bool Ask(const AIQuestion& question);
    YatzyEndAction Execute(AIEndNode leaf);

    YatzyEndAction KeepDicesAndRoll(DiceIndexes dice, YTZ_Keep_Dices_Category move);
    [[nodiscard]] LocalizationKeyGroup DescribeKeep(const DiceIndexes& dice, YTZ_Keep_Dices_Category move) const;
    /// What the best open full-house box would score with a full house in hand; none without either.
    [[nodiscard]] std::optional<int> OpenFullHousePoints() const;
    YatzyEndAction KeepGreatestLeftUncompletedAndRoll();
    YatzyEndAction LastCheckAndRollAllDices();
    YatzyEndAction SubmitToCategory(YatzyWinCategoryType type);
    YatzyEndAction SubmitBestOPS();
    YatzyEndAction SubmitNegativeOps();
    [[nodiscard]] YatzyEndAction CreateEndActionSubmitCategory(int categoryIndex) const;

    [[nodiscard]] const YatzyPlayer& player() const;
    [[nodiscard]] AISituation Situation() const;
    [[nodiscard]] bool PlaysBadly() const;
    void NoteStep(const QString& colour, const QString& step);
    void NoteMove(const QString& move);

    const YatzyGameData& game;
    QString localizationAIActionPrefix;
    AITree worst;
    AITree best;
    int AILevel = 0;
    bool applyAction = false;
    bool extraRoll = false;
    QString steps;
    QString nextMove;
};

} // namespace Yatzy
