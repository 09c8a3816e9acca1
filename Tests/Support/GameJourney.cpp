/*
 * Plays games through the screen and keeps a second score to hold against the game's own. In a
 * turn, WaitForTurn polls until the player may roll and books the robot's box, Roll brings the
 * dice, and Assign books the player's box before it taps. Both bookings go through Count into
 * per-player sheets, which CountedTotal adds up and StartGame clears. Other helpers work beneath
 * the screen: they store a prepared game, script coming rolls, or read the records that a finished
 * game changes.
 */
#include "Tests/Support/GameJourney.h"

#include "Platform/Device/Preferences.h"
#include "Platform/Engine/Stage.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Files/JsonObjectLocalFile.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/VorlaneAdapter.h"
#include "Runtime/YatzyGame/SavedGame.h"
#include "Runtime/YatzyGame/SavedGameSlot.h"
#include "Runtime/YatzyGame/YatzyGameData.h"
#include "Runtime/YatzyGame/YatzyGameManagerBase.h"
#include "Tests/Support/HeadlessGame.h"
#include "Tests/Support/ScoreFormula.h"

#include <QRegularExpression>

using namespace Vorlane;

namespace Testing {
namespace {

// A category index is the grid times 14 plus the row, with 13 boxes and the bonus row in each
// grid. The Yatzy box of the second grid is therefore 14 + 11 = 25.
constexpr int rowsPerGrid = 14;
constexpr int yatzyRow = 11;
constexpr int bonusRow = 13;
/// Reading the screen is slow, and the robot leaves its dice on the table for longer than this.
constexpr double glanceSeconds = 0.3;

bool YatzyRulesOn()
{
    return VorlaneAdapter::TryGetOptionValue<bool>("ExtraYatzy_JockerRule").value_or(false);
}

int ScoreOf(const std::array<int, 5>& dice, int category)
{
    return ScoreByFormula(dice, category % rowsPerGrid, YatzyRulesOn());
}

int FirstNumberIn(const QString& text)
{
    // Text without digits gives 0, which DiceOn takes as a die that shows no value.
    return QRegularExpression("\\d+").match(text).captured().toInt();
}

std::optional<std::array<int, 5>> DiceOn(const std::vector<ScreenItem>& screen)
{
    std::array<int, 5> dice{};
    for (const ScreenItem& item : screen) {
        if (item.name.startsWith("die-"))
            dice.at(FirstNumberIn(item.name)) = FirstNumberIn(item.accessibleName);
    }
    // A 0 stands for a die that is missing or unreadable, so a partly visible hand counts as no
    // hand at all.
    return std::ranges::count(dice, 0) == 0 ? std::optional(dice) : std::nullopt;
}

QString ModeButton(int mode)
{
    return QString("mode-%1").arg(mode);
}

} // namespace

GameJourney::GameJourney()
{
    config["RCG_ENDGAME_FREEDICE_PROMO_PROBABILITY"] = "-1";
}

void GameJourney::StartGame(Mode mode)
{
    // A second game in the same journey must not add to the sheets of the first.
    counted = {};
    extraYatzyPoints = {};
    Tap(ModeButton(static_cast<int>(mode)));
    WaitForScene("GamePlay");
    WaitForTurn();
}

void GameJourney::ContinueGame(Mode mode)
{
    Tap(ModeButton(static_cast<int>(mode)));
    Tap("btnContinue");
    WaitForScene("GamePlay");
}

void GameJourney::ContinueFrom(const Yatzy::YatzyGameData& game)
{
    Offer(game);
    // The cast relies on Mode and GameplayType numbering their modes alike.
    ContinueGame(static_cast<Mode>(game.gamePlayType));
}

void GameJourney::Offer(const Yatzy::YatzyGameData& game)
{
    const QString file = Yatzy::SavedGameSlot::GetRelativeGameStateFileName(game.gamePlayType);
    JsonObjectLocalFile<Yatzy::SavedGame>(file, true).Save(Yatzy::SavedGame::Of(game));
    Preferences::SetInt(QString("GameModePending_%1").arg(static_cast<int>(game.gamePlayType)), 1);
}

Yatzy::YatzyGameData GameJourney::LastBoxOpen(Mode mode)
{
    const bool robot = mode == Mode::Robot;
    Yatzy::HeadlessGame table({.type = robot ? Yatzy::GameplayType::GT_VsRobot : Yatzy::GameplayType::GT_Solo});
    constexpr int boxes = 13;
    // Against the robot the 25 turns alternate, and turn / 2 gives both seats the same box: the
    // player fills boxes 0 to 12 and the robot 0 to 11. Alone, 12 turns fill boxes 0 to 11. The
    // dice are no Yatzy and keep the upper section far below 63, so no bonus comes into play.
    for (int turn = 0; turn < (robot ? 2 * boxes - 1 : boxes - 1); ++turn)
        table.Score({1, 2, 2, 5, 6}, Yatzy::CategoryTypeAt(robot ? turn / 2 : turn));
    return std::move(table.game);
}

bool GameJourney::WaitForTurn()
{
    std::optional<Dice> robotDice;
    bool isOver = false;
    const auto robotIsDone = [&] {
        Wait(glanceSeconds);
        const std::vector<ScreenItem> screen = Phone().See();
        isOver = std::ranges::count(screen, "playerScore-0", &ScreenItem::name) > 0;
        // Only a complete hand replaces the last one, so the dice seen last before the robot's
        // turn ended survive while the table is empty or a roll is under way.
        if (const std::optional<Dice> dice = DiceOn(screen))
            robotDice = dice;
        return isOver ||
               std::ranges::any_of(screen, [](const auto& item) { return item.name == "btnRoll" && item.tappable; });
    };
    WaitFor(robotIsDone, "the player's turn");
    // Without a robot these may be the player's own dice, which does no harm, as only uncounted
    // tiles of player 1 are booked.
    if (robotDice)
        CountRobotTurn(*robotDice);
    return !isOver;
}

void GameJourney::Roll(const QString& button)
{
    Tap(button);
    WaitForDice();
}

void GameJourney::WaitForDice()
{
    WaitToTap("die-0");
}

void GameJourney::Assign(int player, int category)
{
    // Counting comes before the taps, while the dice are still on the table and the sheet does not
    // yet hold this box. If a die cannot be read, value() throws.
    Count(player, category, DiceShown().value());
    Tap(Tile(player, category));
    Tap("btnSubmit");
}

void GameJourney::PlayTurn()
{
    Roll();
    const Dice dice = DiceShown().value();

    struct Choice {
        int points;
        int player;
        int category;
    };
    std::vector<Choice> choices;
    for (const ScreenItem& item : Phone().See()) {
        // A name such as "tile-0-25" splits into the player, 0, and the category, 25, which is row
        // 11 of the second grid.
        if (const QStringList words = item.name.split('-'); item.tappable && words.first() == "tile") {
            const int category = words.at(2).toInt();
            if (category % rowsPerGrid != bonusRow)
                choices.push_back({ScoreOf(dice, category), words.at(1).toInt(), category});
        }
    }
    // Among equal points max_element keeps the first, so ties go to the tile that the screen lists
    // first.
    const Choice best = *std::ranges::max_element(choices, {}, &Choice::points);
    Assign(best.player, best.category);
}

void GameJourney::PlayToEndScreen()
{
    // WaitForTurn also books the robot's last box before it returns false, so the count is
    // complete when the loop ends.
    while (WaitForTurn())
        PlayTurn();
    WaitToTap("NewGameButton");
}

void GameJourney::WaitToTap(const QString& name)
{
    constexpr double longestAnimationSeconds = 60;
    const auto isReady = [&] {
        Wait(glanceSeconds);
        return CanTap(name);
    };
    WaitFor(isReady, name, longestAnimationSeconds);
}

bool GameJourney::HasGameToContinue()
{
    return GameflowController::GetAnyGameInProgressConfig() != nullptr;
}

GameJourney::Earnings GameJourney::EarningsNow()
{
    using Currencies::VirtualCurrenciesController;
    using enum Currencies::VirtualCurrencyType;
    return {VirtualCurrenciesController::GetCurrency(GEMS).amount(),
            VirtualCurrenciesController::GetCurrency(EXTRA_ROLL).amount(),
            PlayerProfileController::CurrentLevel(),
            PlayerProfileController::XP(),
            UserData::userStats().GetStatValue(UserGameStatisticType::GamesPlayed, 0),
            HasGameToContinue()};
}

void GameJourney::SetKnownEarnings()
{
    // Levels that pay more than one currency fly to the counters.
    config["RCVL_PLAYERPROFILE_LEVELS"] = R"({"LevelXPRequirements": [100, 200, 300], "XPGains": {"GameEnd": 350}})";
    config["RCVL_PLAYERPROFILE_REWARDS"] = R"([{"BaseReward": {"Currencies": {"GEMS": 5}}},
                                              {"BaseReward": {"Currencies": {"GEMS": 7, "EXTRA_ROLL": 1}}}])";
    config["RCVL_GAME_REWARD_CONFIG"] =
        R"({"GameRewardConfigs": [{"GameModeName": "GT_Solo", "BaseReward": {"Currencies": {"GEMS": 6}}},
                                  {"GameModeName": "GT_VsRobot", "BaseReward": {"Currencies": {"GEMS": 6}}}]})";
}

GameJourney::Earnings GameJourney::AfterKnownGame(Earnings before)
{
    // 6 gems are for the game itself, 5 and 7 for the two levels crossed.
    before.gems += 6 + 5 + 7;
    before.extraRolls += 1;
    // Level and XP are set, not added, so the player must start at level 1 without XP: of the 350
    // gained, 100 and 200 pay for two levels and 50 remain.
    before.level = 3;
    before.xp = 50;
    before.gamesPlayed += 1;
    before.toContinue = false;
    return before;
}

// Searches the top-level nodes of the stage and takes the first manager found. The reference is
// good only as long as that manager lives, so fetch it anew after a scene change.
const Yatzy::YatzyGameData& GameJourney::RunningGame()
{
    for (QQuickItem* root : Stage::Root()->childItems()) {
        auto* node = qobject_cast<Node*>(root);
        if (const auto* manager = node ? node->GetComponentInChildren<Yatzy::YatzyGameManagerBase>() : nullptr)
            return manager->Game();
    }
    throw std::runtime_error("No game is running");
}

void GameJourney::RigTurn(const std::vector<Dice>& rolls)
{
    // The test writes into the game's script of rolls, as the guided game does for its own turns.
    auto& game = const_cast<Yatzy::YatzyGameData&>(RunningGame());
    Yatzy::RoundPresetRolls presets(true);
    // CurrentRoundRollID is the number that the next roll will have, so the first entry applies to
    // that roll and each later one to the roll after it. Call this before the roll is tapped.
    for (int roll = 0; roll < std::ssize(rolls); ++roll)
        presets.InsertPresetRoll(game.CurrentRoundRollID + roll, rolls[roll]);
    game.PresetRolls.InsertRoundPresetRolls(game.CurrentRoundIndex(), std::move(presets));
}

std::optional<GameJourney::Dice> GameJourney::DiceShown()
{
    return DiceOn(Phone().See());
}

int GameJourney::CountedTotal(int player) const
{
    int total = extraYatzyPoints.at(player);
    std::array<int, 2> upperSections{};
    for (const auto& [category, points] : counted.at(player)) {
        const int grid = category / rowsPerGrid;
        total += points * (grid + 1);
        // The section is summed without the second grid's doubling, because both grids need 63
        // plain points. Four sixes there add 48 to the total but 24 to the section, and only the
        // bonus is doubled, from 35 to 70.
        upperSections.at(grid) += category % rowsPerGrid < 6 ? points : 0;
    }
    return total + (upperSections[0] >= 63 ? 35 : 0) + (upperSections[1] >= 63 ? 70 : 0);
}

void GameJourney::Count(int player, int category, const Dice& dice)
{
    std::map<int, int>& sheet = counted.at(player);
    const int secondYatzyBox = rowsPerGrid + yatzyRow;
    // contains() is asked first because operator[] would add an empty Yatzy box to the sheet. The
    // second box matters only if its tile is on the screen, so a game with one grid needs just the
    // first.
    const bool yatzyBoxesDone = sheet.contains(yatzyRow) && sheet[yatzyRow] > 0 &&
                                (sheet.contains(secondYatzyBox) || !Sees(Tile(player, secondYatzyBox)));
    if (YatzyRulesOn() && yatzyBoxesDone && ScoreOf(dice, yatzyRow) > 0)
        extraYatzyPoints.at(player) += 100;
    // The box is entered after the check above, so the Yatzy that first fills the Yatzy box earns
    // no extra 100; the next one does.
    sheet[category] = ScoreOf(dice, category);
}

void GameJourney::CountRobotTurn(const Dice& dice)
{
    for (const ScreenItem& item : Phone().See()) {
        const int category = item.name.section('-', 2).toInt();
        // Names that are no tile give category 0 or some stray number, and the comparison with the
        // full tile name drops them. What remains is a box of the robot that shows points but is
        // not on its sheet yet, which is the one it has just filled.
        if (item.name == Tile(1, category) && category != bonusRow && !item.text.isEmpty() &&
            !counted[1].contains(category))
            Count(1, category, dice);
    }
}

} // namespace Testing
