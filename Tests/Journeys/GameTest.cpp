/*
 * Plays games through the controls on screen and checks that board, running game, saved file and
 * statistics agree, above all after the app is closed or killed. The usual path is to act, note
 * Board(), end the app with PowerOff() or a new start, continue the game and compare. Positions
 * that would take long to reach are built with HeadlessGame and entered through ContinueFrom().
 * WaitForDice() or WaitForTurn() comes before a board is read after a resume; WaitForTurn()
 * answers false once the game is over.
 */
#include "Platform/Device/Preferences.h"
#include "Platform/Engine/Stage.h"
#include "Runtime/Files/JsonObjectLocalFile.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/YatzyGame/SavedGame.h"
#include "Runtime/YatzyGame/SavedGameSlot.h"
#include "Runtime/YatzyGame/YatzyStandardGameManager.h"
#include "Tests/Support/GameJourney.h"
#include "Tests/Support/HeadlessGame.h"

#include <QDir>
#include <QFile>

#include <numeric>
#include <random>
#include <set>

namespace Testing {
namespace {

using namespace Yatzy;
using enum YatzyWinCategoryType;
using Mode = GameJourney::Mode;

constexpr auto saveNotice = "Your progress cannot be saved right now.";

int Statistic(StatisticType type)
{
    return UserData::userStats().GetStatValue(type, 0);
}

// A file that cannot be opened gives an empty array, so a missing copy never equals a damaged save
// that still has bytes.
QByteArray BytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class GameTest : public GameJourney {
protected:
    // The app is already running when a test body begins, so a test that changes the configuration
    // has to start it again.
    GameTest() { StartAtHome(); }

    /// Everything on the board that a saved game must bring back.
    QStringList Board()
    {
        QStringList board;
        for (const ScreenItem& item : Phone().See()) {
            // Each entry joins name, text, accessible name and whether the control is live, so a
            // resumed game must match in what can be tapped as well as in what is shown. Assign
            // and Undo are left out, and tests that care about them ask separately.
            if (item.name.startsWith("die-") || item.name.startsWith("tile-") || item.name.endsWith("ScoreTxt") ||
                item.name == "btnRoll") {
                board << QStringList{item.name, item.text, item.accessibleName, item.tappable ? "live" : ""}.join('|');
            }
        }
        return board;
    }

    void GoHome()
    {
        Tap("backButton");
        WaitForScene("Home");
    }

    // The file of the solo game. Tests cut it short, or put a folder in its place so that it can
    // be neither read nor written.
    QString SoloFile() const { return dataFolder.filePath("GameStates/LastGMS_GT_Solo.dat"); }

    void CloseSaveNotice(const char* notice = saveNotice)
    {
        WaitFor([&] { return Reads(notice); }, "the notice that the game is not saved");
        Tap("option-OK");
    }

    /// The roll is the first action that writes the game.
    void RollAndCloseTheSaveNotice()
    {
        // A bare tap, so that the notice can be closed before the dice are awaited.
        Tap("btnRoll");
        CloseSaveNotice();
        WaitForDice();
    }

    /// Steps frames until the condition holds, and in each checks that Roll, Extra roll and Assign stand where they
    /// stood when they were first seen: a finger on its way to one of them must not meet another.
    void WatchTheButtonsUntil(const std::function<bool()>& condition, const QString& what)
    {
        WaitFor(
            [&] {
                // The look at the buttons comes before the condition, so the frame that ends the
                // wait is checked too. A button that is not on screen is passed over and keeps the
                // place noted for it.
                for (const QString& name : {"btnRoll", "btnExtraRoll", "btnSubmit"}) {
                    if (const std::optional<ScreenItem> item = Phone().Find(name)) {
                        // try_emplace stores only the first rectangle and afterwards returns that
                        // one, so each later frame is compared with the first sight and not with
                        // the frame before; a slow drift is therefore caught as well.
                        const auto [place, isNew] = buttonPlaces.try_emplace(name, item->rect);
                        if (item->rect != place->second)
                            buttonMoves.insert((name + " moved " + what).toStdString());
                    }
                }
                return condition();
            },
            what);
    }
    void TapWatchingTheButtons(const QString& name)
    {
        WatchTheButtonsUntil([&] { return CanTap(name); }, "before " + name);
        Phone().Tap(name);
    }
    void WatchTheButtonsFor(double seconds, const QString& what)
    {
        const double end = Platform::Clock::RealTime() + seconds;
        WatchTheButtonsUntil([&] { return Platform::Clock::RealTime() >= end; }, what);
    }

    // Filled throughout a test and never reset, so places from its first step still bind its last.
    std::map<QString, QRectF> buttonPlaces;
    // Moves are gathered instead of failing at once, so one run reports them all; as a set, it
    // names a button that strays for many frames of one step only once.
    std::set<std::string> buttonMoves;
};

class EveryModeTest : public GameTest, public testing::WithParamInterface<Mode> {};

INSTANTIATE_TEST_SUITE_P(, EveryModeTest, testing::Values(Mode::Solo, Mode::TwoGrids, Mode::TwoPlayers, Mode::Robot),
                         [](const auto& mode) {
                             // The cast needs Mode and GameplayType to number the modes alike.
                             return ToString(static_cast<GameplayType>(mode.param)).toStdString();
                         });

TEST_P(EveryModeTest, AWholeGameAddsUpAndLeadsToTheNext)
{
    StartGame(GetParam());
    PlayToEndScreen();
    Shot("game-end");

    // Two grids of 13 boxes are filled by one player. The comparison below relies on the order of
    // Mode, in which the modes with a second player come last.
    EXPECT_EQ(counted[0].size(), GetParam() == Mode::TwoGrids ? 26 : 13);
    EXPECT_EQ(TextOf("P1ScoreTxt").toInt(), CountedTotal(0));
    if (GetParam() >= Mode::TwoPlayers) {
        EXPECT_EQ(counted[1].size(), 13);
        EXPECT_EQ(TextOf("P2ScoreTxt").toInt(), CountedTotal(1));
    }
    EXPECT_EQ(Statistic(UserGameStatisticType::GamesPlayed), 1);

    Tap("NewGameButton");
    // The old end screen has to go first, or the checks below could still be reading the finished
    // game.
    WaitFor([&] { return !Sees("NewGameButton"); }, "the next game");
    EXPECT_TRUE(WaitForTurn());
    EXPECT_EQ(TextOf("P1ScoreTxt"), "0");
}

TEST_P(EveryModeTest, ClosingTheAppKeepsTheGame)
{
    StartGame(GetParam());
    PlayTurn();
    WaitForTurn();
    Roll();
    Tap("die-1");
    Tap("die-3");
    Wait(1);
    Shot("game-running");
    const QStringList before = Board();

    // Starting again without PowerOff() is the orderly end. The game at this point has a filled
    // box, a roll and two held dice to bring back.
    StartAtHome();
    ContinueGame(GetParam());
    WaitForDice();
    EXPECT_EQ(Board(), before);
}

// A phone kills the app at any moment: a kill must give back neither a fresh roll nor dice that can be held anew.
TEST_F(GameTest, AKillAfterEachActionGivesBackTheGameAsItStood)
{
    // The actions build on one another within one game: the second roll starts from the holds that
    // the kill before it left behind. Nothing is awaited between an action and the kill, so the
    // save must be on disk by the time the action is done.
    const std::vector<std::pair<const char*, std::function<void()>>> actions{
        {"a roll", [&] { Roll(); }},
        {"a hold",
         [&] {
             Tap("die-1");
             Tap("die-3");
         }},
        {"a roll of the other dice", [&] { Roll(); }},
    };
    StartGame(Mode::Solo);
    for (const auto& [action, take] : actions) {
        take();
        const QStringList before = Board();
        PowerOff();
        StartAtHome();
        ContinueGame(Mode::Solo);
        WaitForDice();
        EXPECT_EQ(Board(), before) << action;
    }
}

// The player leaves as the dice fly to the box just chosen.
TEST_F(GameTest, ABoxJustFilledOutlastsAKillAndAClose)
{
    const std::vector<std::pair<const char*, std::function<void()>>> endings{
        {"killed", [&] { PowerOff(); }},
        {"closed", [&] { Close(); }},
    };
    StartGame(Mode::Solo);
    // boxes is both the next free row and the number filled: the killed pass fills row 0 and
    // expects 1, the closed pass fills row 1 and expects 2.
    for (int boxes = 0; const auto& [ending, end] : endings) {
        Roll();
        Assign(0, boxes++);
        // Two frames let the tap take effect while the dice are still on their way.
        Frames(2);
        end();
        StartAtHome();
        ContinueGame(Mode::Solo);
        EXPECT_TRUE(WaitForTurn());
        EXPECT_EQ(RunningGame().mainPlayer().GetRulesSubmitedCount(), boxes) << ending;
    }
}

// The second game is begun while the first lies unfinished, and both are read back after a
// restart, so neither may have overwritten the other.
TEST_F(GameTest, EachModeKeepsItsOwnGame)
{
    const auto playUntilMidTurn = [&](Mode mode) {
        StartGame(mode);
        PlayTurn();
        WaitForTurn();
        Roll();
        Tap("die-0");
        return Board();
    };
    const QStringList solo = playUntilMidTurn(Mode::Solo);
    GoHome();
    const QStringList friends = playUntilMidTurn(Mode::TwoPlayers);

    StartAtHome();
    ContinueGame(Mode::Solo);
    WaitForDice();
    EXPECT_EQ(Board(), solo);
    GoHome();
    ContinueGame(Mode::TwoPlayers);
    WaitForDice();
    EXPECT_EQ(Board(), friends);
}

TEST_P(EveryModeTest, WildTappingNeitherStallsTheGameNorFillsTwoBoxes)
{
    // With no hints or extra rolls to spend and no tutorial for them, the taps stay with the plain
    // game. The fixture has already started the app, hence the new start below.
    config["RCVL_CHEATS_CONFIG"] = R"({"PWR_HINT": {"Amount": 0}, "PWR_EXTRA_ROLL": {"Amount": 0}})";
    config["RCVL_CHEATS_TUTORIAL_ENABLED"] = "false";
    AllowLog("To many values");
    StartAtHome();
    StartGame(GetParam());
    Roll();

    std::vector<QPointF> targets;
    for (const ScreenItem& item : Phone().See()) {
        const bool isButton = QStringList{"btnRoll", "btnSubmit", "btnUndo", "btnHint"}.contains(item.name);
        // A main button counts six times, a tile or die once (true becomes 1), and anything else
        // zero times, so controls such as the back button are not aimed at. The points are fixed
        // here and do not follow later changes of the screen.
        const int weight = isButton ? 6 : item.name.startsWith("tile-") || item.name.startsWith("die-");
        targets.insert(targets.end(), weight, item.rect.center());
    }

    const YatzyGameData& game = RunningGame();
    const auto turnsTaken = [&] {
        return std::pair(game.activePlayerIndex, game.activePlayer().GetRulesSubmitedCount());
    };
    // A fixed seed gives the same series of taps in each run, so a failure can be repeated.
    std::mt19937 fingers(7);
    // The limit turns a stalled game into a failed assertion after the loop instead of an endless
    // one.
    for (int tap = 0; tap < 60'000 && game.RoundsCompletedCount() < game.rulesCount; ++tap) {
        const auto [seat, filled] = turnsTaken();
        const bool hadFilled = game.activePlayer().hasSubmited;
        Phone().Tap(targets[fingers() % targets.size()]);
        // The seat is noted before the tap because the tap may pass the turn on. With 3 boxes
        // filled and none yet this turn, at most 4 may follow; if this turn's box is already
        // filled, at most 3. An undo may lower the count, so only the upper bound is checked.
        ASSERT_LE(game.gamePlayers[seat].GetRulesSubmitedCount(), filled + (hadFilled ? 0 : 1));
    }
    ASSERT_EQ(game.RoundsCompletedCount(), game.rulesCount);

    for (int tap = 0; tap < 100; ++tap)
        Phone().Tap(targets[fingers() % targets.size()]);
    EXPECT_EQ(game.RoundsCompletedCount(), game.rulesCount) << "an undo reopened the finished game";
    EXPECT_EQ(Statistic(UserGameStatisticType::GamesPlayed), 1);
}

TEST_P(EveryModeTest, TheMainButtonsStayPutAtEveryStepOfATurn)
{
    StartGame(GetParam());
    const int player = RunningGame().activePlayerIndex;
    WatchTheButtonsFor(0.5, "before the first roll");
    TapWatchingTheButtons("btnRoll");
    WatchTheButtonsFor(1.5, "as the first roll lands");
    TapWatchingTheButtons(Tile(player, CategoryIndexOf(CHANCE)));
    TapWatchingTheButtons("btnSubmit");
    // Against the robot, its move follows at once, and no undo reaches back over it.
    if (GetParam() != Mode::Robot) {
        TapWatchingTheButtons("btnUndo");
        WatchTheButtonsFor(1.5, "after the undo");
        TapWatchingTheButtons("btnSubmit");
    }
    // The next turn: the robot's, the second grid's, the other player's, or the same player's again.
    WatchTheButtonsUntil([&] { return CanTap("btnRoll") && RunningGame().activePlayer().BeforeFirstRoll(); },
                         "through the next turn");
    for (int roll = 0; roll < 3; ++roll) {
        TapWatchingTheButtons("btnRoll");
        WatchTheButtonsUntil([&] { return CanTap("die-0"); }, "as a roll lands");
    }
    WatchTheButtonsUntil([&] { return Sees("btnExtraRoll"); }, "after the last roll");
    WatchTheButtonsFor(1, "after the last roll");

    EXPECT_THAT(buttonMoves, testing::IsEmpty());
    // Both must have been seen, since operator[] would otherwise add an empty rectangle, which
    // intersects nothing, and the next check would pass without meaning.
    ASSERT_TRUE(buttonPlaces.contains("btnRoll") && buttonPlaces.contains("btnSubmit"));
    EXPECT_FALSE(buttonPlaces["btnRoll"].intersects(buttonPlaces["btnSubmit"]));
    EXPECT_EQ(buttonPlaces["btnExtraRoll"], buttonPlaces["btnRoll"]) << "the extra roll takes the place of the roll";
}

TEST_F(GameTest, AFingerOnItsWayToAssignJustAfterAnUndoReachesAssign)
{
    StartGame(Mode::Solo);
    Roll();
    Tap("die-0");
    // The point is noted while the button is in place, because the taps after the undo go there
    // without waiting for it to be live.
    const QPointF assign = Phone().Find("btnSubmit")->rect.center();
    Assign(0, CategoryIndexOf(CHANCE));
    Tap("btnUndo");
    // The tile is still chosen, so Assign is live again as soon as the turn is back; the tap must not roll.
    for (int frame = 0; frame < 2; ++frame)
        Phone().Tap(assign);
    Wait(1);
    EXPECT_FALSE(RunningGame().mainPlayer().Category(CategoryIndexOf(CHANCE)).CanBeFilled());
    EXPECT_EQ(TextOf("P1ScoreTxt").toInt(), CountedTotal(0));
    // Three rolls left show that the next turn is untouched: neither tap landed on Roll.
    EXPECT_EQ(TextOf("txtRollsLeft"), "3");
}

TEST_F(GameTest, HeldDiceStayAndFiveOfThemRefuseTheRoll)
{
    StartGame(Mode::Solo);
    Roll();
    const Dice first = DiceShown().value();
    // A tile is chosen before the dice are held, so that Assign has something to fill when the
    // roll is refused.
    Tap(Tile(0, CategoryIndexOf(CHANCE)));
    for (int die = 0; die < 5; ++die)
        Tap(QString("die-%1").arg(die));

    Tap("btnRoll");
    EXPECT_FALSE(CanTap("btnRoll"));
    // Time for a roll to show itself, had one begun; the count must still be 2.
    Wait(0.6);
    EXPECT_EQ(TextOf("txtRollsLeft"), "2");
    EXPECT_TRUE(CanTap("btnSubmit")) << "the chosen tile can still be filled";

    Tap("die-4");
    Roll();
    EXPECT_EQ(TextOf("txtRollsLeft"), "1");
    // Only die 4 was released, so the first four must be unchanged, and the last is left out
    // because it may come up the same by chance. The temporary that DiceShown() returns lives
    // until the end of the whole expression.
    EXPECT_TRUE(std::equal(first.begin(), first.end() - 1, DiceShown()->begin()));
}

TEST_F(GameTest, EveryRefreshOfTheSheetAfterARollWeighsTheMoveWithoutALabelToShowIt)
{
    StartGame(Mode::Solo);
    EXPECT_EQ(Logged("[AIDecision]"), 0) << "nothing is weighed before the turn's first roll";
    Roll();
    const int afterRoll = Logged("[AIDecision]");
    EXPECT_GT(afterRoll, 0);
    Tap(Tile(0, CategoryIndexOf(CHANCE)));
    // Only growth is asserted, so the test does not depend on how many lines one refresh writes.
    EXPECT_GT(Logged("[AIDecision]"), afterRoll) << "choosing a tile refreshes the sheet";
}

TEST_F(GameTest, TurningADieByHandWrapsRoundAndRescoresTheOpenTiles)
{
    StartGame(Mode::Solo);
    Roll();
    Dice dice = DiceShown().value();
    YatzyStandardGameManager* manager = nullptr;
    // The manager is looked for beneath each top-level item of the stage; items that are no Node
    // are passed over, and the first match is kept.
    for (QQuickItem* root : Platform::Stage::Root()->childItems()) {
        if (auto* node = qobject_cast<Platform::Node*>(root); node && !manager)
            manager = node->GetComponentInChildren<YatzyStandardGameManager>();
    }
    ASSERT_NE(manager, nullptr);

    // Die 0 is turned up past 6 and die 1 down past 1, whatever the roll showed.
    for (int step = dice[0]; step <= 6; ++step)
        manager->TBDIncreaseDice(0);
    // The number of steps follows from the roll: a die 0 showing 4 is raised three times, 5, 6, 1,
    // and a die 1 showing 3 is lowered three times, 2, 1, 6.
    for (int step = dice[1]; step >= 1; --step)
        manager->TBDDecreaseDice(1);
    dice[0] = 1;
    dice[1] = 6;
    Wait(0.5);
    EXPECT_EQ(DiceShown(), dice);
    EXPECT_EQ(RunningGame().activePlayer().DiceGameHand.items[0].value(), 1);
    // The open Chance tile must show the sum of the turned dice, so 1 6 2 4 5 would read 18.
    EXPECT_EQ(TextOf(Tile(0, CategoryIndexOf(CHANCE))), QString::number(std::reduce(dice.begin(), dice.end())));
}

TEST_F(GameTest, UndoTakesBackOneFillingUntilTheNextRoll)
{
    StartGame(Mode::Solo);
    Roll();
    const QStringList before = Board();
    Assign(0, CategoryIndexOf(CHANCE));
    Tap("btnUndo");
    WaitForDice();
    EXPECT_EQ(Board(), before);
    // One undo uses the offer up. A new filling brings it back, and the roll that follows it ends
    // it again.
    EXPECT_FALSE(CanTap("btnUndo"));
    EXPECT_TRUE(CanTap("btnSubmit")) << "the tile is still chosen";

    Assign(0, CategoryIndexOf(ONES));
    Roll();
    EXPECT_FALSE(CanTap("btnUndo"));
}

TEST_F(GameTest, AKillAfterAnUndoBringsBackTheTurnWithItsBoxOpen)
{
    StartGame(Mode::Solo);
    Roll();
    Assign(0, CategoryIndexOf(CHANCE));
    WaitForTurn();
    Tap("btnUndo");
    WaitForDice();
    // Noted after the undo. The kill follows directly, so the undo must have been written itself;
    // otherwise the file would still hold the filled box.
    const QStringList before = Board();

    PowerOff();
    StartAtHome();
    ContinueGame(Mode::Solo);
    EXPECT_TRUE(WaitForTurn());
    EXPECT_TRUE(RunningGame().mainPlayer().Category(CategoryIndexOf(CHANCE)).CanBeFilled());
    EXPECT_EQ(Board(), before);
}

TEST_F(GameTest, TheSecondPlayerCanUndoTheFillingThatEndedTheRound)
{
    HeadlessGame table({.type = GameplayType::GT_VsLocal});
    // The main player's box is filled off screen, so the second player's filling completes the
    // round, and the undo has to reach back over that boundary.
    table.Score({1, 1, 2, 3, 5}, ONES);
    table.Roll({6, 6, 6, 2, 3});
    ContinueFrom(table.game);
    WaitForDice();
    const QStringList before = Board();

    Assign(1, CategoryIndexOf(CHANCE));
    Tap("btnUndo");
    WaitForDice();
    EXPECT_EQ(Board(), before);

    Assign(1, CategoryIndexOf(SIXES));
    WaitForTurn();
    // Three sixes make 18, and nothing remains of the Chance filling that was taken back.
    EXPECT_EQ(TextOf("P2ScoreTxt"), "18");
    EXPECT_TRUE(RunningGame().activePlayer().isMainPlayer());
    EXPECT_EQ(TextOf("txtRollsLeft"), "3");
}

TEST_F(GameTest, AGameClosedDuringTheRobotsMoveGoesOnWithIt)
{
    HeadlessGame table({.type = GameplayType::GT_VsRobot});
    table.Roll({1, 1, 2, 3, 5});
    ContinueFrom(table.game);
    Assign(0, CategoryIndexOf(CHANCE));
    // Stops the game in the middle of the robot's turn, with its first roll made and its box still
    // open.
    WaitFor([] { return RunningGame().gamePlayers.back().RollId() == 1; }, "the robot's first roll");

    StartAtHome();
    ContinueGame(Mode::Robot);
    EXPECT_TRUE(WaitForTurn());
    // 1+1+2+3+5 is 12. One box for each player shows that the robot finished its turn once,
    // neither losing it nor taking it twice.
    EXPECT_EQ(TextOf("P1ScoreTxt"), "12");
    for (const YatzyPlayer& player : RunningGame().gamePlayers)
        EXPECT_EQ(player.GetRulesSubmitedCount(), 1);
}

TEST_F(GameTest, TheSecondGridShowsSinglePointsAndAddsDouble)
{
    HeadlessGame table({.type = GameplayType::GT_Solo_Double});
    table.Roll({2, 2, 2, 5, 5});
    ContinueFrom(table.game);

    Assign(0, CategoryIndexOf(FULL_HOUSE, 1));
    WaitForTurn();
    // The tile shows the plain 25 of a full house, while the total counts the second grid double,
    // 50.
    EXPECT_EQ(TextOf(Tile(0, CategoryIndexOf(FULL_HOUSE, 1))), "25");
    EXPECT_EQ(TextOf("P1ScoreTxt"), "50");
}

TEST_F(GameTest, ASecondYatzyIsCelebratedAndCounted)
{
    StartAtHome();
    // A resumed game keeps the dice chances that it began with.
    HeadlessGame table({.yatzyRules = true, .settings = {.extraYatzyChances4DicePercent = 100}});
    // Five ones in each row before Chance also fill the Yatzy box, so the next Yatzy is the
    // second, and Chance is the only box left.
    for (int row = 0; row < CategoryIndexOf(CHANCE); ++row)
        table.Score({1, 1, 1, 1, 1}, CategoryTypeAt(row));
    table.Roll({6, 6, 6, 6, 1});
    table.Roll({6, 6, 6, 6, 1});
    // Two rolls are used and four sixes held. With the chance at 100 percent, the last roll is
    // certain to bring the fifth six.
    table.Hold({0, 1, 2, 3});
    ContinueFrom(table.game);
    const int total = TextOf("P1ScoreTxt").toInt();

    Tap("btnRoll");
    WaitFor([&] { return Sees("txtYatzy"); }, "the celebration");
    Frames(30);
    Shot("yatzy-celebration");
    WaitForDice();
    // Only the Yatzy rolled on screen counts here, not the one scored while the position was
    // built; the best number within one game, checked below, includes both and is 2.
    EXPECT_EQ(Statistic(YatzyUserStatisticType::YatzyTotal), 1);

    Assign(0, CategoryIndexOf(CHANCE));
    EXPECT_FALSE(WaitForTurn());
    // Five sixes give 30 in Chance, and the further Yatzy adds 100.
    EXPECT_EQ(TextOf("P1ScoreTxt").toInt(), total + 30 + 100);
    EXPECT_EQ(Statistic(YatzyUserStatisticType::MultiYatzyBest), 2);
    EXPECT_EQ(Statistic(YatzyUserStatisticType::MultiYatzyTotal), 1);

    WaitToTap("NewGameButton");
    Tap("HomeButton");
    WaitForScene("Home");
    EXPECT_FALSE(HasGameToContinue());
}

TEST_F(GameTest, ATieWithTheRobotIsNoWin)
{
    HeadlessGame table({.type = GameplayType::GT_VsRobot});
    // Two players take turns over 13 rows, so turns 0 and 1 both fill row 0. The same dice
    // throughout give both the same total.
    for (int turn = 0; turn < 26; ++turn)
        table.Score({1, 2, 2, 5, 6}, CategoryTypeAt(turn / 2));
    ContinueFrom(table.game);

    EXPECT_FALSE(WaitForTurn());
    EXPECT_EQ(Statistic(UserGameStatisticType::RoundsPlayed), 1);
    EXPECT_EQ(Statistic(UserGameStatisticType::RoundsWon), 0);
}

TEST_F(GameTest, OnlyAGameThatWasBegunAndNotAbandonedIsOfferedAgain)
{
    StartGame(Mode::Solo);
    GoHome();
    // No roll was made, so nothing was written that could be offered.
    EXPECT_FALSE(HasGameToContinue());

    StartGame(Mode::Solo);
    Roll();
    GoHome();
    EXPECT_TRUE(HasGameToContinue());

    ContinueGame(Mode::Solo);
    Roll();
    Tap("btnReplay");
    Tap("btnRestart");
    // The restart is awaited through the log; the game it begins has no roll, so nothing may be
    // offered after the next start.
    WaitFor([&] { return Logged("FORCE_NEW_GAME") > 0; }, "the restart");
    StartAtHome();
    EXPECT_FALSE(HasGameToContinue());

    StartGame(Mode::Solo);
    Roll();
    GameflowController::StartOrContinueGame(ContinuePolicy::FORCE_NEW_GAME, GameflowController::anyMode);
    StartAtHome();
    EXPECT_FALSE(HasGameToContinue()) << "replaced from outside the board, as by a change of the rules";
}

TEST_F(GameTest, ADamagedSaveGivesANewGameAndIsKeptAside)
{
    const std::vector<std::pair<const char*, std::function<void()>>> damages{
        {"cut short", [&] { QFile::resize(SoloFile(), 100); }},
        {"deciphered but impossible",
         [&] {
             const HeadlessGame table;
             SavedGame saved = SavedGame::Of(table.game);
             // The file can be read, but the number of rolls left is impossible, so it has to be
             // refused for its content.
             saved.gamePlayers.front().TotalRollsLeft = -1;
             JsonObjectLocalFile<SavedGame>(SavedGameSlot::GetRelativeGameStateFileName(GameplayType::GT_Solo), true)
                 .Save(saved);
         }},
    };
    for (const auto& [damage, spoil] : damages) {
        StartGame(Mode::Solo);
        PlayTurn();
        WaitForTurn();
        GoHome();
        // Spoilt only after leaving the board, so that the running game does not write over the
        // damage. The bytes are kept to show that the copy set aside is the damaged file,
        // unchanged.
        spoil();
        const QByteArray spoilt = BytesOf(SoloFile());

        ExpectLog("Trying to load last game state failed");
        ContinueGame(Mode::Solo);
        EXPECT_TRUE(WaitForTurn());
        EXPECT_EQ(TextOf("P1ScoreTxt"), "0") << damage;
        EXPECT_EQ(BytesOf(SoloFile() + ".damaged"), spoilt) << damage;
        GoHome();
    }
}

TEST_F(GameTest, AGameThatCannotBeWrittenCanStillBeLeft)
{
    // A folder under the file's name makes the write fail, since no file can be opened for writing
    // there.
    ASSERT_TRUE(QDir().mkpath(SoloFile()));
    StartGame(Mode::Solo);
    ExpectLog("LastGMS_GT_Solo.dat");
    RollAndCloseTheSaveNotice();

    GoHome();
    EXPECT_FALSE(HasGameToContinue());
}

// A folder in the place of the saved game cannot be read, and is set aside where the disk allows. Where it is not, the
// app must not overwrite it, and then nothing may offer a game whose file was never written.
TEST_F(GameTest, AFileThatCouldNotBeReadIsSetAsideOrNeverOfferedAgain)
{
    for (const bool canBeSetAside : {true, false}) {
        SCOPED_TRACE(canBeSetAside);
        ASSERT_TRUE(QDir().mkpath(SoloFile()));
        if (!canBeSetAside)
            ASSERT_TRUE(QDir().mkpath(SoloFile() + ".damaged/taken")); // A rename replaces no folder that holds files.
        // Marks the solo mode as having a game waiting, though none was played, so that there is
        // something to continue.
        Preferences::SetInt("GameModePending_0", 1);

        ExpectLog("Trying to load last game state failed");
        ContinueGame(Mode::Solo);
        if (canBeSetAside) {
            // Once the folder is out of the way the new game can be written, so the notice tells
            // of the lost game, and the roll is then saved as usual.
            CloseSaveNotice("Your saved game could not be opened, so a new one begins.");
            Roll();
        } else {
            ExpectLog("it is not overwritten, since it could not be read");
            RollAndCloseTheSaveNotice();
        }
        GoHome();
        EXPECT_EQ(HasGameToContinue(), canBeSetAside);

        // The answer must hold after a kill too, so it has to come from what is stored and not
        // from memory.
        PowerOff();
        StartAtHome();
        EXPECT_EQ(HasGameToContinue(), canBeSetAside);
        if (canBeSetAside) {
            ContinueGame(Mode::Solo);
            WaitForDice();
            // Abandons the saved game: the next pass makes a folder at the same path, which cannot
            // succeed while a file lies there.
            GameflowController::StartOrContinueGame(ContinuePolicy::FORCE_NEW_GAME, GameflowController::anyMode);
            StartAtHome();
        }
        ASSERT_TRUE(QDir(SoloFile() + ".damaged").removeRecursively());
    }
}

TEST_F(GameTest, ABoxWhoseGameCannotBeWrittenLeavesNoGameToContinue)
{
    ASSERT_TRUE(QDir().mkpath(SoloFile()));
    StartGame(Mode::Solo);
    ExpectLog("LastGMS_GT_Solo.dat");
    RollAndCloseTheSaveNotice();

    // The roll has already logged failures, so the wait is for one more than these, the one that
    // comes from filling the box.
    const int failedWrites = Logged("LastGMS_GT_Solo.dat");
    Assign(0, CategoryIndexOf(CHANCE));
    WaitFor([&] { return Logged("LastGMS_GT_Solo.dat") > failedWrites; }, "the failed write");
    PowerOff();
    StartAtHome();
    EXPECT_FALSE(HasGameToContinue());
}

} // namespace
} // namespace Testing
