/*
 * Turns the active player's dice and open boxes into one move. CalculateAIAction and Hint set
 * applyAction and then share Process, which clears the log, draws between the two trees, walks the
 * chosen one and raises Decided. A leaf ends in a keep or in a box to fill, and a keep with no
 * roll left goes over to SubmitBestOPS. AILevel, applyAction and extraRoll stay in members during
 * the decision, because the questions and leaves read them again on the way.
 */
#include "Runtime/AI/AINodeManager.h"

#include "Platform/Data/Format.h"
#include "Platform/Data/Json.h"
#include "Platform/Engine/Log.h"
#include "Runtime/AI/AISituation.h"
#include "Runtime/AI/AITrees.h"
#include "Runtime/Misc/Utilities/CheckProbability.h"
#include "Runtime/YatzyGame/YatzyGameData.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace Yatzy {
namespace {

/// By level, the percentage of choices that are made badly.
const std::vector badAIProbabilities{100, 80, 40, 20, 0};

/// When even the best box is worth this little, the robot sacrifices a cheap one instead.
constexpr float sacrificeThreshold = -7;

constexpr auto yesColour = "#00FF00";
constexpr auto noColour = "#FF0000";
constexpr auto abandonedColour = "yellow";

void LogFailure(const QString& message)
{
    // The exception is only wrapped, not thrown, so the caller goes on after logging.
    Platform::Log::Exception(std::make_exception_ptr(std::runtime_error(message.toStdString())));
}

int BadPlayPercent(int level)
{
    // Level 0 maps to 100 percent and level 4 to 0. A level outside the list is logged and gets 0
    // as well, the same as the strongest level.
    if (level >= 0 && level < std::ssize(badAIProbabilities))
        return badAIProbabilities[level];
    LogFailure(Format("AI Level: {0} not in probabilities: {1}", level, ToJson(badAIProbabilities)));
    return 0;
}

} // namespace

AINodeManager::AINodeManager(const YatzyGameData& gameToPlay, QString textKeyPrefix, AITree worstTree, AITree bestTree)
    : game(gameToPlay), localizationAIActionPrefix(std::move(textKeyPrefix)), worst(worstTree), best(bestTree)
{
}

std::optional<YatzyEndAction> AINodeManager::CalculateAIAction(int level, bool mayExtraRoll)
{
    applyAction = true;
    extraRoll = mayExtraRoll;
    return Process(level);
}

YatzyEndAction AINodeManager::DecideRobotMove(int level, bool mayExtraRoll)
{
    if (std::optional<YatzyEndAction> move = CalculateAIAction(level, mayExtraRoll))
        return std::move(*move);
    Platform::Log::Error("The robot could not decide, and makes the first legal move");
    // Before the first roll the fallback keeps no dice and rolls them all. After it, the first
    // open box is filled, which needs at least one box to be open.
    if (player().BeforeFirstRoll())
        return YatzyEndActionKeepDicesAndRoll{{{}, true}, {}};
    return YatzyEndActionSubmitCategory{{{}, true}, player().OpenCategoryIndexes().at(0)};
}

std::optional<YatzyEndAction> AINodeManager::Hint(int level)
{
    applyAction = false;
    return Process(level);
}

std::optional<YatzyEndAction> AINodeManager::Process(int level)
{
    AILevel = level;
    steps.clear();
    nextMove.clear();

    // Before the first roll there are no dice to judge, so no tree is walked and no draw is made.
    std::optional<YatzyEndAction> action =
        player().BeforeFirstRoll() ? Execute(AIEndNode::RollAllDices) : Execute(PlaysBadly() ? worst : best);
    // Raised for an empty result too. The steps then show the path up to the point where the
    // decision failed.
    Decided.Raise();
    return action;
}

std::optional<YatzyEndAction> AINodeManager::Execute(AITree tree)
{
    // The first row is read without a further check below, so an empty tree has to be turned away
    // here.
    if (tree.empty()) {
        LogFailure("AI: the decision tree is empty");
        return std::nullopt;
    }
    // Declared outside the try so that the handler can name the row whose question or leaf threw.
    auto node = tree.begin();
    try {
        while (true) {
            const AINodeBase& next = Ask(node->condition) ? node->onTrue : node->onFalse;
            if (const auto* leaf = std::get_if<AIEndNode>(&next))
                return Execute(*leaf);
            // The search starts at the root each time and takes the first match. For the shipped
            // trees a missing row already fails at compile time, so the check below matters for
            // trees that a caller brings.
            const auto found = std::ranges::find(tree, std::get<AINodeName>(next), &AINode::name);
            if (found == tree.end()) {
                LogFailure(QString("AI: the node ") + node->condition.description + " leads to a row that is missing");
                return std::nullopt;
            }
            node = found;
        }
    } catch (const std::exception&) {
        LogFailure(QString("AI EXCEPTION on node: ") + node->condition.description);
        return std::nullopt;
    }
}

bool AINodeManager::Ask(const AIQuestion& question)
{
    // Asked once and stored, because some questions draw at random: a second call for the log
    // could give a different answer from the one followed.
    const bool answer = question.holds(Situation());
    NoteStep(answer ? yesColour : noColour, question.description);
    Platform::Log::Info(QString("[AIDecision]: (%1 == %2) ===>").arg(question.description, answer ? "true" : "false"));
    return answer;
}

YatzyEndAction AINodeManager::Execute(AIEndNode leaf)
{
    using enum YatzyWinCategoryType;
    using Keep = YTZ_Keep_Dices_Category;
    const YatzyPlayer& dice = player();

    // With no default label, compilers can warn about a leaf that has no case. SubmitBestOPS
    // breaks out to the return below, which also covers a value without a case.
    switch (leaf) {
    case AIEndNode::KeepQuadAndRoll:
        return KeepDicesAndRoll(dice.GetWinCategoryMatchingIndexes(QUAD), Keep::KeepQuadAndRoll);
    case AIEndNode::KeepTripAndRoll:
        return KeepDicesAndRoll(dice.GetWinCategoryMatchingIndexes(TRIP), Keep::KeepTripAndRoll);
    case AIEndNode::KeepSmallStraightAndRoll:
        return KeepDicesAndRoll(dice.GetSmallStraightIndexes(), Keep::KeepSmallStraightAndRoll);
    case AIEndNode::KeepPotentialStraightAndRoll:
        return KeepDicesAndRoll(dice.GetPotentialStraightIndexes(), Keep::KeepPotentialStraightAndRoll);
    case AIEndNode::KeepTwoPairsAndRoll: return KeepDicesAndRoll(dice.GetTwoPairIndexes(), Keep::KeepTwoPairsAndRoll);
    case AIEndNode::KeepAllPairsAndRoll: return KeepDicesAndRoll(dice.GetAllPairIndexes(), Keep::KeepAllPairsAndRoll);
    case AIEndNode::KeepBestPairAndRoll: return KeepDicesAndRoll(dice.GetBestPairIndexes(), Keep::KeepBestPairAndRoll);
    case AIEndNode::KeepBestNotCompletedPairAndRoll:
        return KeepDicesAndRoll(dice.GetBestNotCompletedPairIndexes(), Keep::KeepBestNotCompletedPairAndRoll);
    case AIEndNode::KeepGreatestLeftUncompletedAndRoll: return KeepGreatestLeftUncompletedAndRoll();
    case AIEndNode::LastCheckAndRollAllDices: return LastCheckAndRollAllDices();
    case AIEndNode::RollAllDices: return KeepDicesAndRoll({}, Keep::RollAllDices);
    case AIEndNode::SubmitToYatzy: return SubmitToCategory(YATZY);
    case AIEndNode::SubmitToFullHouse: return SubmitToCategory(FULL_HOUSE);
    case AIEndNode::SubmitToSmallStraight: return SubmitToCategory(STRAIGHT_SMALL);
    case AIEndNode::SubmitToLargeStraight: return SubmitToCategory(STRAIGHT_LARGE);
    case AIEndNode::SubmitBestOPS: break;
    }
    return SubmitBestOPS();
}

YatzyEndAction AINodeManager::KeepDicesAndRoll(DiceIndexes dice, YTZ_Keep_Dices_Category move)
{
    const QString name = ToString(move);
    // Not every question that leads to a keep asks for rolls left, so this is where the last roll
    // is noticed. The abandoned move stays in the path in its own colour, and a box is filled
    // instead.
    if (!Situation().HasRollsLeft()) {
        NoteStep(abandonedColour, name);
        NoteStep(noColour, "Has Rolls Left");
        return SubmitBestOPS();
    }

    NoteMove(name);
    // Has to be built before the return statement moves the dice away.
    LocalizationKeyGroup description = DescribeKeep(dice, move);
    return YatzyEndActionKeepDicesAndRoll{{std::move(description), applyAction}, std::move(dice)};
}

LocalizationKeyGroup AINodeManager::DescribeKeep(const DiceIndexes& dice, YTZ_Keep_Dices_Category move) const
{
    // The text follows what the move asks of the dice on the table. A die that the player holds, and the move does
    // not keep, has to be let go first. Dice held just as the move holds them were rolled so already, and are to be
    // rolled so again. A three of a kind kept out of a full house gives up what its open box would score now.
    const std::vector<GameDie>& hand = player().DiceGameHand.items;
    const auto keeps = [&](int index) { return std::ranges::find(dice, index) != dice.end(); };
    const auto positions = std::views::iota(0, static_cast<int>(hand.size()));
    // Suppose dice 0 and 1 are held and the move keeps 1 and 2. Die 0 makes letGo true and die 2
    // makes held false, so the key ends in "_LetGo". With exactly 1 and 2 held, letGo is false and
    // held is true, which gives "_Held". A move that keeps nothing is never "_Held": all_of is
    // true for an empty range, hence the test for empty.
    const bool letGo = std::ranges::any_of(positions, [&](int index) { return hand[index].held && !keeps(index); });
    const bool held = !dice.empty() && std::ranges::all_of(dice, [&](int index) { return hand.at(index).held; });
    const QString key = localizationAIActionPrefix + "_Keep_" + ToString(move);
    const QString letGoEnd = letGo ? "_LetGo" : "";

    if (move == YTZ_Keep_Dices_Category::KeepTripAndRoll) {
        // Comes before the "_Held" case, so three dice held out of an open full house still get
        // the text that names the points.
        if (const std::optional<int> fullHouse = OpenFullHousePoints())
            return {key + "_FullHouse" + letGoEnd, {QString::number(*fullHouse)}};
    }
    if (!letGo && held)
        return key + "_Held";
    return key + letGoEnd;
}

std::optional<int> AINodeManager::OpenFullHousePoints() const
{
    const YatzyPlayer& dice = player();
    std::optional<int> points;
    if (!dice.HasFullHouse())
        return points;
    for (const YatzyWinCategory* box : dice.GetCategoriesOfType(YatzyWinCategoryType::FULL_HOUSE)) {
        // An open box worth 0 gives 0, not none. With open boxes worth 10 and 25 the result is 25.
        if (!box->IsSubmited())
            points = std::max(points.value_or(0), box->GetPoints());
    }
    return points;
}

YatzyEndAction AINodeManager::KeepGreatestLeftUncompletedAndRoll()
{
    const std::optional<int> die = Situation().GetGreatestLeftUncompletedDice();
    // The shipped trees lead here only after anyUpperBoxScores has found such a die, so the second
    // branch serves other trees.
    return die ? KeepDicesAndRoll({*die}, YTZ_Keep_Dices_Category::KeepGreatestLeftUncompletedAndRoll)
               : LastCheckAndRollAllDices();
}

YatzyEndAction AINodeManager::LastCheckAndRollAllDices()
{
    // Both checks pass on to another leaf, so the test for rolls left still applies and the log
    // names the move really made.
    if (Situation().TwoPairsCouldMakeFullHouse())
        return Execute(AIEndNode::KeepTwoPairsAndRoll);
    if (Situation().RunCouldMakeStraight())
        return Execute(AIEndNode::KeepPotentialStraightAndRoll);
    return Execute(AIEndNode::RollAllDices);
}

YatzyEndAction AINodeManager::SubmitToCategory(YatzyWinCategoryType type)
{
    NoteMove("SubmitToCategory: " + ToString(type));
    if (!player().CategorySubmited(type))
        return CreateEndActionSubmitCategory(CategoryIndexOf(type));

    // The shipped trees ask whether the box is open before they lead to a submit leaf. A tree that
    // does not still gets a move, with the failure logged.
    LogFailure("AI: Category:" + ToString(type) + " already submited");
    return SubmitBestOPS();
}

YatzyEndAction AINodeManager::SubmitBestOPS()
{
    // A new draw, separate from the one that chose the tree: at level 2 a walk through the best
    // tree can still end here on points only, with 40 percent. The result is kept because the log,
    // the choice of box and the sacrifice test must follow the same draw.
    const bool pointsOnly = PlaysBadly();
    NoteMove(pointsOnly ? "SubmitBestOPS [Points only]" : "SubmitBestOPS");

    // When there is no box to return, value() throws, and the tree walk logs that as a failed
    // decision.
    const auto [categoryIndex, ops] = player().GetMaxOPS(pointsOnly).value();
    // A value of exactly -7 already sacrifices a box, while -6.5 still fills the best one. Play
    // for points only never sacrifices.
    return !pointsOnly && ops <= sacrificeThreshold ? SubmitNegativeOps()
                                                    : CreateEndActionSubmitCategory(categoryIndex);
}

YatzyEndAction AINodeManager::SubmitNegativeOps()
{
    NoteMove("SubmitNegativeOPS");
    return CreateEndActionSubmitCategory(player().GetBestNegativeOPSCategoryIndex().value());
}

YatzyEndAction AINodeManager::CreateEndActionSubmitCategory(int categoryIndex) const
{
    const LocalizationKeyGroup description(localizationAIActionPrefix + "_AssignTo_" +
                                           ShortCodeOf(CategoryTypeAt(categoryIndex)));
    // The given index supplies the type for the text, while the box to fill is the one
    // GetBestCategoryIndex returns for it.
    return YatzyEndActionSubmitCategory{{description, applyAction}, player().GetBestCategoryIndex(categoryIndex)};
}

const YatzyPlayer& AINodeManager::player() const
{
    return game.activePlayer();
}

AISituation AINodeManager::Situation() const
{
    // Refers to the player rather than copying it, so it is built anew for each use and should not
    // be stored.
    return {.player = player(), .roundIndex = game.CurrentRoundIndex(), .extraRoll = extraRoll};
}

bool AINodeManager::PlaysBadly() const
{
    return VorlaneUtilities::CheckProbability(BadPlayPercent(AILevel));
}

void AINodeManager::NoteStep(const QString& colour, const QString& step)
{
    steps += "<color=" + colour + ">" + step + "</color> ==>\n";
}

void AINodeManager::NoteMove(const QString& move)
{
    // Steps gather every name while nextMove keeps the last: a sacrifice logs SubmitBestOPS and
    // then SubmitNegativeOPS, and only the second remains as the next move.
    steps += move;
    nextMove = move;
}

} // namespace Yatzy
