/*
 * Turns a running game into a plain record and back. Saving copies the game, its players, hands
 * and categories field by field and checks nothing. Restoring goes down the same levels but
 * compares sizes, orders and ranges with what the rules allow, and a failed check throws before a
 * game is returned. Boxes and seats are matched by position, so their lists must keep the order in
 * which they were written. The round count is settled before the players, because their state is
 * checked against it.
 */
#include "Runtime/YatzyGame/SavedGame.h"

#include "Platform/Data/DataError.h"
#include "Runtime/YatzyGame/Category/YatzyBonusCategory.h"

#include <algorithm>

namespace Yatzy {
namespace {

/// Far above any count or score of a real game, and low enough that no sum of them overflows.
constexpr int largestAmount = 1'000'000;

void Require(bool holds, const char* subject)
{
    if (!holds)
        throw DataError(QString("The saved game has an impossible %1").arg(subject));
}

// Both ends are allowed. The value is handed back so that a check can stand inside an assignment
// or initialiser.
int Within(int value, int lowest, int highest, const char* subject)
{
    Require(value >= lowest && value <= highest, subject);
    return value;
}

// For numbers that may be negative but must stay small enough to add up.
int Amount(int value, const char* subject)
{
    return Within(value, -largestAmount, largestAmount, subject);
}

// Maps index to value, from 0 with value 1 up to 5 with value 6, the same for every die.
std::map<int, int> FaceValuesByIndex()
{
    std::map<int, int> faces;
    for (const int value : GameDie::faces)
        faces[GameDie::FaceIndexOf(value)] = value;
    return faces;
}

SavedGame::Hand Save(const YatzyPlayerHand& hand)
{
    SavedGame::Hand saved{.items = {},
                          .aiLevel = hand.aiLevel,
                          .CustomRollProbabilitiesFactor = hand.CustomRollProbabilitiesFactor,
                          .ExtraYatzyChances_3Dice = hand.ExtraYatzyChances_3Dice,
                          .ExtraYatzyChances_4Dice = hand.ExtraYatzyChances_4Dice};
    for (const GameDie& die : hand.items)
        saved.items.push_back({FaceValuesByIndex(), die.currentFaceIndex, die.held, die.value()});
    return saved;
}

YatzyPlayerHand RestoreHand(const SavedGame::Hand& saved)
{
    Require(saved.items.size() == dicePerHand, "number of dice");

    YatzyPlayerHand hand;
    hand.aiLevel = saved.aiLevel;
    hand.CustomRollProbabilitiesFactor = saved.CustomRollProbabilitiesFactor;
    hand.ExtraYatzyChances_3Dice = saved.ExtraYatzyChances_3Dice;
    hand.ExtraYatzyChances_4Dice = saved.ExtraYatzyChances_4Dice;
    for (const SavedGame::Die& die : saved.items) {
        // The table is compared and then dropped, since the faces of a die are fixed in code.
        Require(die.faces == FaceValuesByIndex(), "set of faces");
        hand.items.push_back({Within(die.currentFaceIndex, 0, GameDie::DIE_FACE_COUNT - 1, "face index"), die.held});
    }
    return hand;
}

SavedGame::Category Save(const YatzyWinCategory& category)
{
    // Only a bonus category has the last three fields; for others they stay empty and are left out
    // of the file.
    const auto* bonus = dynamic_cast<const YatzyBonusCategory*>(&category);
    return {.TNSConstant = category.TNSConstant,
            .NegativeOrderValue = category.NegativeOrderValue,
            .winCategoryType = category.winCategoryType,
            .pointsMultiplier = category.pointsMultiplier,
            .bonusPoints = category.bonusPoints,
            .points = category.GetPoints(),
            .submited = category.IsSubmited(),
            .TNSPart = category.TNSPart(),
            .APSpartOffset = category.APSpartOffset(),
            .APSpart = category.APSpart(),
            .targetBonusPoints = bonus ? std::optional(bonus->targetBonusPoints) : std::nullopt,
            .pointsAwarded = bonus ? std::optional(YatzyBonusCategory::pointsAwarded) : std::nullopt,
            .sumOf6Categories = bonus ? std::optional(bonus->sumOf6Categories()) : std::nullopt};
}

std::unique_ptr<YatzyWinCategory> RestoreCategory(const SavedGame::Category& saved, int index)
{
    // Type and multiplier follow from the position, so they are checked against it: a box of the
    // second grid, where `GridAt` gives 1, must carry multiplier 2.
    Require(saved.winCategoryType == CategoryTypeAt(index), "order of categories");
    Require(saved.pointsMultiplier == GridAt(index) + 1, "multiplier");

    auto category = std::make_unique<YatzyWinCategory>(saved.winCategoryType, saved.pointsMultiplier);
    // The bonus may be negative, but the score may not.
    category->bonusPoints = Amount(saved.bonusPoints, "bonus");
    category->SetPoints(Within(saved.points, 0, largestAmount, "score"));
    category->SetSubmited(saved.submited);
    return category;
}

SavedGame::Player Save(const YatzyPlayer& player)
{
    SavedGame::Player saved{.ExtraRollsPerTurn = player.ExtraRollsPerTurn,
                            .TotalRollsLeft = player.TotalRollsLeft,
                            .ExtraRollCount = player.ExtraRollCount,
                            .rules = {},
                            .lastCategorySubmitState = player.lastCategorySubmitState,
                            .availableActions = player.availableActions,
                            .hasSubmited = player.hasSubmited,
                            .AILevel = player.AILevel,
                            .DiceGameHand = Save(player.DiceGameHand),
                            .PlayerName = player.PlayerName,
                            .AI = player.AI,
                            .StandardRollsLeft = player.StandardRollsLeft(),
                            .isMainPlayer = player.isMainPlayer(),
                            .isRobotPlayer = player.isRobotPlayer()};
    for (const auto& category : player.rules)
        saved.rules.push_back(Save(*category));
    return saved;
}

void CheckUndoRecord(const StateOnCategorySubmit& record, int categoryCount, int rollsPerTurn)
{
    constexpr auto subject = "undo record";
    Within(record.categoryIndex, 0, categoryCount - 1, subject);
    // The index must be in range before its type is looked up, and the bonus box cannot be the one
    // to undo.
    Require(CategoryTypeAt(record.categoryIndex) != YatzyWinCategoryType::BONUS, subject);
    Within(record.rollsLeft, 0, rollsPerTurn, subject);
    Require(record.diceValues.size() == dicePerHand, subject);
    // 0 is accepted beside the values 1 to 6.
    for (const int value : record.diceValues)
        Within(value, 0, GameDie::faces.back(), subject);
}

// The game must already have its `rulesCount`, which the turn check at the end reads.
YatzyPlayer RestorePlayer(const SavedGame::Player& saved, const YatzyGameData& game)
{
    const int categoryCount = game.gridCount() * categoriesPerGrid;
    // Has to come before the loop below, which indexes the saved rules up to this count without a
    // check.
    Require(std::ssize(saved.rules) == categoryCount, "number of categories");

    YatzyPlayer player;
    player.PlayerName = saved.PlayerName;
    player.AI = saved.AI;
    player.AILevel = Amount(saved.AILevel, "robot level");
    player.ExtraRollsPerTurn = Within(saved.ExtraRollsPerTurn, 0, largestAmount, "number of extra rolls");
    // With one extra roll per turn the cap is `StandardRollsPerTurn` + 1, both for the rolls left
    // and for those in the undo record. The extra rolls are bounded first, which keeps this sum
    // from overflowing.
    const int rollsPerTurn = YatzyPlayer::StandardRollsPerTurn + player.ExtraRollsPerTurn;
    player.TotalRollsLeft = Within(saved.TotalRollsLeft, 0, rollsPerTurn, "number of rolls left");
    player.ExtraRollCount = Amount(saved.ExtraRollCount, "count of rolls");
    player.hasSubmited = saved.hasSubmited;
    player.availableActions = saved.availableActions;
    player.DiceGameHand = RestoreHand(saved.DiceGameHand);
    player.lastCategorySubmitState = saved.lastCategorySubmitState;
    if (player.lastCategorySubmitState)
        CheckUndoRecord(*player.lastCategorySubmitState, categoryCount, rollsPerTurn);

    for (int index = 0; index < categoryCount; ++index)
        player.rules.push_back(RestoreCategory(saved.rules[index], index));
    game.OnPlayerAdded(player, true);
    // A player who has yet to submit needs an open box. With `rulesCount` at 13, a count of 13
    // filled boxes passes only if `hasSubmited` is set, while 12 pass either way.
    Require(player.hasSubmited || player.GetRulesSubmitedCount() < game.rulesCount, "turn");
    return player;
}

template <class Element, std::size_t size>
void RestoreTable(const std::vector<Element>& saved, std::array<Element, size>& table, const char* subject)
{
    // The copy writes as many elements as were saved, so a longer list would run past the end of
    // the array.
    Require(saved.size() == size, subject);
    std::ranges::copy(saved, table.begin());
}

} // namespace

SavedGame SavedGame::Of(const YatzyGameData& game)
{
    SavedGame saved{.rulesCount = game.rulesCount,
                    .enableJockerRule = game.enableJockerRule,
                    .enableExtraYatzyBonus = game.enableExtraYatzyBonus,
                    .lastPlayerSubmitedIndex = game.lastPlayerSubmitedIndex.value_or(nobody),
                    .gamePlayType = game.gamePlayType,
                    .gamePlayers = {},
                    .activePlayerIndex = game.activePlayerIndex,
                    .TNSConstants = {game.TNSConstants.begin(), game.TNSConstants.end()},
                    .NegativeOrder = {game.NegativeOrder.begin(), game.NegativeOrder.end()},
                    .CurrentRoundRollID = game.CurrentRoundRollID,
                    .gridCount = game.gridCount(),
                    .CurrentRoundIndex = game.CurrentRoundIndex()};
    for (const YatzyPlayer& player : game.gamePlayers)
        saved.gamePlayers.push_back(Save(player));
    return saved;
}

YatzyGameData SavedGame::Restore() const
{
    // `SeatsOf` would take an undefined number for a solo game, so the type is checked first.
    Require(IsDefined(gamePlayType), "gameplay type");
    const std::vector<QString> seats = PlayerNames::SeatsOf(gamePlayType);
    // Names must match in number and order: a game against the robot needs `MainPlayer`, then
    // `Robot`.
    Require(std::ranges::equal(gamePlayers, seats, {}, &Player::PlayerName), "set of players");
    const int lastSeat = static_cast<int>(seats.size()) - 1;

    YatzyGameData game(nullptr, enableJockerRule, enableExtraYatzyBonus);
    game.gamePlayType = gamePlayType;
    // More rounds than playable boxes could never be completed.
    game.rulesCount = Within(rulesCount, 1, playableCategoriesPerGrid * game.gridCount(), "number of rounds");
    game.activePlayerIndex = Within(activePlayerIndex, 0, lastSeat, "active player");
    game.CurrentRoundRollID = Amount(CurrentRoundRollID, "count of rolls");
    RestoreTable(TNSConstants, game.TNSConstants, "table of pars");
    RestoreTable(NegativeOrder, game.NegativeOrder, "sacrifice order");
    for (const Player& player : gamePlayers)
        game.gamePlayers.push_back(RestorePlayer(player, game));

    // With `nobody` the optional stays empty; another negative number is refused by the range
    // check.
    if (lastPlayerSubmitedIndex != nobody) {
        game.lastPlayerSubmitedIndex = Within(lastPlayerSubmitedIndex, 0, lastSeat, "player to undo");
        // The range check and the matched seat count make this index valid. The player named must
        // have an undo record to return to.
        Require(gamePlayers[lastPlayerSubmitedIndex].lastCategorySubmitState.has_value(), "player to undo");
    }
    return game;
}

} // namespace Yatzy
