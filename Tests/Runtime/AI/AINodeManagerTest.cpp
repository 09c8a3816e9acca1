/*
 * Puts scripted dice in front of the robot's decision trees and checks the move that comes out,
 * the text key that explains it and the log of the way there. Most tests fill categories on a
 * HeadlessGame, roll fixed dice and then ask an AINodeManager for a hint, which Describe shortens
 * to a comparable string. Other tests hand the manager broken trees, play whole games to their
 * end, or compare tutorial tips with the dice the player holds. The order of filling, rolling,
 * holding and asking matters, because a hint is worked out from the table as it stands at that
 * moment.
 */
#include "Runtime/AI/AINodeManager.h"
#include "Runtime/AI/AISituation.h"

#include "Runtime/Localization/LocalizationController.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/HeadlessGame.h"
#include "Tests/Support/ServiceTest.h"

#include <stdexcept>

namespace Yatzy {
namespace {

using enum GameplayType;
using enum YatzyWinCategoryType;
using AINodeManagerTest = Testing::EngineTest;

// The lowest and the highest index into the five probabilities that LogsWhatItCannotDecide sees
// logged, [100,80,40,20,0]. Level 0 meets the 100 and level 4 the 0, so neither leaves the choice
// between the two trees to chance.
constexpr int worst = 0;
constexpr int best = 4;

/// The end of the move's text key, and the dice that it keeps.
std::string Describe(const YatzyEndAction& move)
{
    // Takes the part after the last underscore: "GM_AIAction_AssignTo_2" becomes "2" and
    // "GM_AIAction_Keep_RollAllDices" becomes "RollAllDices". A key with an ending such as "_Held"
    // would lose the name of its move here.
    QString text = DescriptionOf(move).key.section('_', -1);
    // A submitted category keeps no dice, so get_if answers null and the text stays as it is.
    if (const auto* keep = std::get_if<YatzyEndActionKeepDicesAndRoll>(&move)) {
        // These are positions on the table and not the values of the dice: keeping the twos of {2,
        // 6, 2, 2, 2} reads "0 2 3 4".
        for (const int index : keep->diceIndexes)
            text += " " + QString::number(index);
    }
    return text.toStdString();
}

// Each case gives both hints the same table, so asking for one must leave the game untouched for
// the other. Where worstMove and bestMove differ, the case shows a point at which the two trees
// part.
TEST_F(AINodeManagerTest, EachTreeMakesItsOwnChoice)
{
    const struct {
        // Closing a category shuts the branch that would submit to it. Five fours go to "5X" while
        // YATZY is open, and to "4" once it is filled.
        std::vector<YatzyWinCategoryType> filled;
        DieValues dice;
        // After the third roll a move has to submit. The four twos of {2, 6, 2, 2, 2} are kept
        // after one roll, but after three the worst tree takes "4X" and the best one "2". The open
        // full house is asked after two rolls, because after one the best robot often gives it up,
        // as TakesFewerRisksAsTheGameGoesOn measures.
        int rollsMade;
        const char* worstMove;
        const char* bestMove;
    } cases[] = {
        {{}, {4, 4, 4, 4, 4}, 1, "5X", "5X"},
        {{YATZY}, {4, 4, 4, 4, 4}, 1, "4", "4"},
        {{}, {2, 6, 2, 2, 2}, 1, "KeepQuadAndRoll 0 2 3 4", "KeepQuadAndRoll 0 2 3 4"},
        {{}, {2, 6, 2, 2, 2}, 3, "4X", "2"},
        {{}, {2, 2, 2, 5, 5}, 2, "FH", "FH"},
        {{FULL_HOUSE}, {2, 2, 2, 5, 5}, 1, "KeepTripAndRoll 0 1 2", "KeepTripAndRoll 0 1 2"},
        {{FULL_HOUSE, YATZY, TWOS},
         {2, 2, 2, 5, 6},
         1,
         "KeepTripAndRoll 0 1 2",
         "KeepGreatestLeftUncompletedAndRoll 4"},
        {{}, {2, 3, 4, 5, 6}, 1, "LS", "LS"},
        {{}, {6, 1, 2, 3, 4}, 1, "KeepSmallStraightAndRoll 1 2 3 4", "KeepSmallStraightAndRoll 1 2 3 4"},
        {{STRAIGHT_LARGE}, {6, 1, 2, 3, 4}, 1, "SS", "SS"},
        {{}, {1, 2, 3, 5, 6}, 1, "KeepGreatestLeftUncompletedAndRoll 4", "KeepPotentialStraightAndRoll 0 1 2"},
        {{STRAIGHT_SMALL},
         {1, 2, 3, 5, 6},
         2,
         "KeepPotentialStraightAndRoll 0 1 2",
         "KeepGreatestLeftUncompletedAndRoll 4"},
        {{}, {2, 2, 5, 5, 6}, 1, "KeepTwoPairsAndRoll 0 1 2 3", "KeepBestPairAndRoll 2 3"},
        {{THREES, FULL_HOUSE}, {1, 1, 3, 3, 6}, 1, "KeepBestPairAndRoll 2 3", "KeepBestNotCompletedPairAndRoll 0 1"},
        {{ONES, TWOS, FOURS, FIVES, SIXES, STRAIGHT_SMALL, STRAIGHT_LARGE},
         {1, 2, 4, 5, 6},
         1,
         "RollAllDices",
         "RollAllDices"},
        {{ONES, TWOS, THREES, CHANCE}, {1, 2, 4, 5, 6}, 3, "6", "4X"},
    };
    for (const auto& [filled, dice, rollsMade, worstMove, bestMove] : cases) {
        SCOPED_TRACE(testing::PrintToString(dice));
        HeadlessGame table;
        // Score brings dice of its own, so the categories are filled first and the dice under test
        // are the last to land.
        for (const YatzyWinCategoryType category : filled)
            table.Score({1, 1, 2, 3, 5}, category);
        // Repeats the same dice, so that a case varies the number of rolls left and nothing else.
        for (int roll = 0; roll < rollsMade; ++roll)
            table.Roll(dice);

        EXPECT_EQ(Describe(table.robot.Hint(worst).value()), worstMove);
        EXPECT_EQ(Describe(table.robot.Hint(best).value()), bestMove);
    }
}

// Asks at three points: before the first roll, after the last roll with the flag set, and after
// the last roll without it. Just the last of these has to end in a category.
TEST_F(AINodeManagerTest, ExplainsItsDecision)
{
    HeadlessGame table;
    // std::get throws if the opening is anything but a keep move, so the kind of move is checked
    // along with its key.
    const auto opening = std::get<YatzyEndActionKeepDicesAndRoll>(table.robot.Hint(best).value());
    EXPECT_EQ(opening.description.key, "GM_AIAction_Keep_RollAllDices");
    // A hint is for showing and leaves applyAction false, while the submission calculated below
    // carries true.
    EXPECT_FALSE(opening.applyAction);

    // Three rolls use up the turn, which is what makes "Has Rolls Left" fail in the log below.
    for (int roll = 0; roll < 3; ++roll)
        table.Roll({2, 6, 2, 2, 2});
    // With true the walk stops at the first move it reaches, although no roll is left to carry it
    // out. With false it goes on to a category.
    EXPECT_EQ(Describe(table.robot.CalculateAIAction(best, true).value()), "KeepQuadAndRoll 0 2 3 4");

    const auto move = std::get<YatzyEndActionSubmitCategory>(table.robot.CalculateAIAction(best, false).value());
    EXPECT_EQ(move.description.key, "GM_AIAction_AssignTo_2");
    EXPECT_TRUE(move.applyAction);
    // Both strNextMove and stepsLog tell of the latest decision, so they are read before the robot
    // is asked again.
    EXPECT_EQ(table.robot.strNextMove(), "SubmitBestOPS");
    // Red marks a question answered with no, green one answered with yes, and yellow a move that
    // was reached but passed over. Here there is no Yatzy but a quad, its keep move needs a roll
    // that is gone, and so the walk ends at the submission.
    EXPECT_EQ(table.robot.stepsLog(), "<color=#FF0000>Has Yatzy</color> ==>\n"
                                      "<color=#00FF00>Has Quad</color> ==>\n"
                                      "<color=yellow>KeepQuadAndRoll</color> ==>\n"
                                      "<color=#FF0000>Has Rolls Left</color> ==>\n"
                                      "SubmitBestOPS");
}

// The choice is random, so the test measures how often the best robot gives up a finished full
// house instead of expecting one move.
TEST_F(AINodeManagerTest, TakesFewerRisksAsTheGameGoesOn)
{
    HeadlessGame table;
    // Every call spends one roll of the table's current turn, so both measurements are made after
    // the first roll of a turn.
    const auto riskyPercent = [&] {
        table.Roll({2, 2, 2, 5, 5});
        int risky = 0;
        // Whatever is not a submission to the full house counts as a risk.
        for (int hint = 0; hint < 1000; ++hint)
            risky += Describe(table.robot.Hint(best).value()) == "FH" ? 0 : 1;
        // Of 1000 hints, 909 risky ones make 90.9 percent. Dividing by 10.0 keeps the decimal.
        return risky / 10.0;
    };
    // The standard deviation over 1000 draws at 10/11 is about 0.9 points, so a tolerance of 5
    // leaves chance failures very unlikely. Starting from 100.0 keeps the fraction out of integer
    // division.
    EXPECT_NEAR(riskyPercent(), 100.0 * 10 / 11, 5);

    // Ten of the thirteen categories are filled. FULL_HOUSE stays open among the remaining three,
    // since the robot could not submit to it otherwise.
    for (const auto category : {ONES, TWOS, THREES, FOURS, FIVES, SIXES, TRIP, QUAD, STRAIGHT_SMALL, STRAIGHT_LARGE})
        table.Score({1, 1, 2, 3, 5}, category);
    EXPECT_NEAR(riskyPercent(), 100.0 * 1 / 11, 5);
}

// Plays 75 games. Since 5 and 2 share no factor, the 25 games of a type pair each of the five
// levels with both rule sets at least twice: level 0 has the Yatzy rules in games 0, 10 and 20 and
// lacks them in games 5 and 15.
TEST_F(AINodeManagerTest, FinishesEveryKindOfGameWithLegalMoves)
{
    for (const GameplayType type : {GT_Solo, GT_Solo_Double, GT_VsRobot}) {
        for (int game = 0; game < 25; ++game) {
            HeadlessGame table({.type = type, .level = game % 5, .yatzyRules = game % 2 == 0});
            table.PlayToTheEnd();
            // A double game fills its thirteen categories twice, which makes 26 submissions. The
            // assertion ends the test at the first player with another count.
            for (const YatzyPlayer& player : table.game.gamePlayers)
                ASSERT_EQ(player.GetRulesSubmitedCount(), type == GT_Solo_Double ? 26 : 13);
        }
    }
}

// Two kinds of trouble end differently: an unknown level is logged and still gets a move, while a
// finished game yields no move at all.
TEST_F(AINodeManagerTest, LogsWhatItCannotDecide)
{
    HeadlessGame table;
    table.Roll({2, 2, 5, 5, 6});
    // Level 7 lies beyond the last index, 4. The answer is the one the best tree gives for these
    // dice in EachTreeMakesItsOwnChoice, where the worst tree would keep both pairs.
    ExpectLog("AI Level: 7 not in probabilities: [100,80,40,20,0]");
    EXPECT_EQ(Describe(table.robot.Hint(7).value()), "KeepBestPairAndRoll 2 3");

    // With every category filled there is nothing left to submit to, so the hint comes back empty
    // instead of throwing at the caller.
    table.PlayToTheEnd();
    ExpectLog("AI EXCEPTION on node: ");
    EXPECT_FALSE(table.robot.Hint(best));
}

// Stands for a question whose evaluation fails, which the manager has to catch and log under the
// text of the node.
bool Unanswerable(const AISituation& /*situation*/)
{
    throw std::runtime_error("No answer");
}

// Sends the walk down the first of a node's two ways, the one for yes.
bool Always(const AISituation& /*situation*/)
{
    return true;
}

/// Trees with which no decision can be made.
constexpr AINode unanswerable[]{
    {AINodeName::CheckForYatzy, {"Can be answered", Always}, AINodeName::CheckForQuad, AIEndNode::SubmitToYatzy},
    {AINodeName::CheckForQuad,
     {"Cannot be answered", Unanswerable},
     AIEndNode::SubmitBestOPS,
     AIEndNode::SubmitBestOPS}};
// The table has a single row and both ways lead to CheckDefault, which has no row here. The walk
// therefore gets stuck after its first answer.
constexpr AINode leadsNowhere[]{
    {AINodeName::CheckForYatzy, {"Leads nowhere", Always}, AINodeName::CheckDefault, AINodeName::CheckDefault}};

// Plays a game with two robots for each broken tree. DecideRobotMove has to fall back to a legal
// move each time, as the game would stand still without one.
TEST_F(AINodeManagerTest, ARobotThatCannotDecideMakesTheFirstLegalMoveAndFinishesItsGame)
{
    const struct {
        // The third case is an empty tree, which fails before any question is asked.
        AITree tree;
        const char* failure;
    } cases[] = {
        {unanswerable, "AI EXCEPTION on node: Cannot be answered"},
        {leadsNowhere, "AI: the node Leads nowhere leads to a row that is missing"},
        {{}, "AI: the decision tree is empty"},
    };
    for (const auto& [tree, failure] : cases) {
        SCOPED_TRACE(failure);
        ExpectLog(failure);
        ExpectLog("The robot could not decide, and makes the first legal move");
        HeadlessGame table({.type = GT_VsRobot, .robotsOnly = true});
        // The same broken tree is passed for both skills, so that no level can escape to a working
        // one.
        AINodeManager robot(table.game, "GM_AIAction", tree, tree);
        // Logged counts over the whole test, so each case subtracts what earlier cases have left
        // behind.
        const int failuresBefore = Logged("The robot could not decide");

        int decisions = 0;
        // A turn takes two decisions, a roll and a submission, so 2 players with 13 turns each
        // need 52. The limit of 100 ends the loop if the game does not move on.
        for (; !table.IsOver() && decisions < 100; ++decisions) {
            // Read before the decision, as the fallback must pick the first category that is open
            // at this point.
            const std::vector<int> open = table.player().OpenCategoryIndexes();
            // Decisions 0 and 1 are made at the worst level, 2 and 3 at the best, and so on: the
            // level changes with the turn and not within it.
            const YatzyEndAction move = robot.DecideRobotMove(decisions / 2 % 2 == 0 ? worst : best, false);
            if (table.player().BeforeFirstRoll()) {
                const auto& roll = std::get<YatzyEndActionKeepDicesAndRoll>(move);
                // Keeping no dice means rolling all five, the one legal move at the start of a
                // turn.
                EXPECT_THAT(roll.diceIndexes, testing::IsEmpty());
                table.Roll();
            } else {
                const auto& submit = std::get<YatzyEndActionSubmitCategory>(move);
                EXPECT_TRUE(submit.applyAction);
                ASSERT_EQ(submit.categoryIndex, open.front());
                table.Fill(CategoryTypeAt(submit.categoryIndex), GridAt(submit.categoryIndex));
            }
        }
        EXPECT_TRUE(table.IsOver());
        // Both scorecards must be full. The failure count checked afterwards is 26, one for each
        // submission.
        for (const YatzyPlayer& player : table.game.gamePlayers)
            EXPECT_EQ(player.GetRulesSubmitedCount(), 13);
        // Each player's first decision in a turn, a roll, needs no tree.
        EXPECT_EQ(Logged("The robot could not decide") - failuresBefore, 2 * 13);
    }
}

using AITipTest = Testing::ServiceTest;

// The ending of the key depends on how the held dice relate to those the move keeps. A held die
// outside the kept ones gives "_LetGo", holding exactly the kept ones gives "_Held", and holding
// none or just some of them gives the plain key.
TEST_F(AITipTest, ATipSaysWhatItsMoveDoesWithTheDiceOnTheTable)
{
    const struct {
        std::vector<YatzyWinCategoryType> filled;
        DieValues dice;
        // Positions of the dice the player has already marked. In {2, 3, 4, 5, 5}, holding {3, 4}
        // includes the second five, which the straight does not need.
        DiceIndexes held;
        const char* key;
        const char* english;
    } cases[] = {
        // Three twos, whose row is filled: the move keeps the six for its own row.
        {{FULL_HOUSE, YATZY, TWOS},
         {2, 2, 2, 5, 6},
         {},
         "GM_AIAction_Tutorial_Keep_KeepGreatestLeftUncompletedAndRoll",
         "Its row is still open: hold the marked die and roll for more of it."},
        {{FULL_HOUSE, YATZY, TWOS},
         {2, 2, 2, 5, 6},
         {0, 1, 2},
         "GM_AIAction_Tutorial_Keep_KeepGreatestLeftUncompletedAndRoll_LetGo",
         "Let go of the unmarked dice. Its row is still open: hold the marked die and roll for more of it."},
        // Nothing for the open rows but Chance: the move throws everything again, the held fives too.
        {{ONES, TWOS, THREES, FOURS, FIVES, SIXES, TRIP, QUAD, FULL_HOUSE, STRAIGHT_SMALL, STRAIGHT_LARGE, YATZY},
         {5, 5, 6, 4, 1},
         {0, 1},
         "GM_AIAction_Tutorial_Keep_RollAllDices_LetGo",
         "Let go of every held die and roll all five again."},
        // Four in a row and a second five, already held.
        {{},
         {2, 3, 4, 5, 5},
         {3, 4},
         "GM_AIAction_Tutorial_Keep_KeepSmallStraightAndRoll_LetGo",
         "Let go of the unmarked dice. Four in a row! Hold them and roll for the fifth."},
        {{},
         {2, 3, 4, 5, 5},
         {0},
         "GM_AIAction_Tutorial_Keep_KeepSmallStraightAndRoll",
         "Four in a row! Hold them and roll for the fifth."},
        // Rolled once more with just the dice that the move keeps held: the tip does not repeat itself.
        {{},
         {2, 3, 4, 5, 5},
         {0, 1, 2, 3},
         "GM_AIAction_Tutorial_Keep_KeepSmallStraightAndRoll_Held",
         "Still four in a row. Keep them held and roll the fifth die again."},
        {{FULL_HOUSE},
         {2, 2, 2, 5, 6},
         {0, 1, 2},
         "GM_AIAction_Tutorial_Keep_KeepTripAndRoll_Held",
         "No fourth yet. Keep the three held and roll the others again."},
        // A full house whose box is open, given up for a try at more.
        {{},
         {3, 3, 4, 3, 4},
         {},
         "GM_AIAction_Tutorial_Keep_KeepTripAndRoll_FullHouse",
         "A full house, worth 25! You may risk it for more: hold the three of a kind and roll for a fourth."},
        {{},
         {3, 3, 4, 3, 4},
         {2},
         "GM_AIAction_Tutorial_Keep_KeepTripAndRoll_FullHouse_LetGo",
         "Let go of the unmarked dice. A full house, worth 25! You may risk it for more: hold the three of a kind "
         "and roll for a fourth."},
        // With that box filled, the same dice are only three of a kind.
        {{FULL_HOUSE},
         {3, 3, 4, 3, 4},
         {},
         "GM_AIAction_Tutorial_Keep_KeepTripAndRoll",
         "Three of a kind! Hold them and roll for a fourth."},
    };
    // The texts come from this service, so it has to run before the first GetString.
    StartServices<Vorlane::LocalizationController>();
    for (const auto& [filled, dice, held, key, english] : cases) {
        SCOPED_TRACE(key);
        HeadlessGame table;
        // The same manager as the robot's, but with another key prefix, so that its moves are
        // explained to a learner.
        AINodeManager guide(table.game, "GM_AIAction_Tutorial");
        for (const YatzyWinCategoryType category : filled)
            table.Score({1, 1, 2, 3, 5}, category);
        table.Roll(dice);
        // Holding comes after the roll, since the positions refer to the dice now on the table.
        table.Hold(held);

        const YatzyEndAction tip = guide.Hint(best).value();
        EXPECT_EQ(DescriptionOf(tip).key, key);
        EXPECT_EQ(Vorlane::LocalizationController::GetString(DescriptionOf(tip)), english);
    }

    // Every move has each of its tips in every language: a missing one would fall back to English.
    QStringList keys;
    for (const char* prefix : {"GM_AIAction", "GM_AIAction_Tutorial"}) {
        // Walks the enumeration, so a move added later without its texts fails here.
        for (const YTZ_Keep_Dices_Category move : EnumValues<YTZ_Keep_Dices_Category>()) {
            const QString key = QString(prefix) + "_Keep_" + ToString(move);
            keys << key << key + "_LetGo";
            // Rolling everything keeps no dice, so there is nothing that could already be held.
            if (move != YTZ_Keep_Dices_Category::RollAllDices)
                keys << key + "_Held";
            if (move == YTZ_Keep_Dices_Category::KeepTripAndRoll)
                keys << key + "_FullHouse" << key + "_FullHouse_LetGo";
        }
    }
    // Collected while the app still speaks English, as the loop below changes the language.
    QStringList englishTips;
    for (const QString& key : keys)
        englishTips << Vorlane::LocalizationController::GetString(key);
    // removeDuplicates answers with the number of entries it took out, so anything above zero
    // means that two keys share one text.
    EXPECT_FALSE(englishTips.contains(keys.front()) || englishTips.removeDuplicates() > 0);
    for (const char* language : {"de", "es", "fr", "it", "pt", "ru"}) {
        // Waits until the language is in place, as the texts read next would otherwise belong to
        // the previous one.
        Await(Vorlane::LocalizationController::ApplyLanguage(language, true));
        for (const QString& key : keys) {
            const QString tip = Vorlane::LocalizationController::GetString(key);
            // A tip equal to its key was not found at all, and one among the English tips has
            // fallen back.
            EXPECT_FALSE(tip == key || englishTips.contains(tip)) << language << " " << key.toStdString();
        }
    }
}

} // namespace
} // namespace Yatzy
