/*
 * Holds the state of one game and decides whose move it is. TurnToNextPlayer picks the seat and
 * hands the manager the actions from OnPlayerTurn; the manager reports the action taken to
 * UserActionCompleted and calls TurnToNextPlayer again. The seat moves on only when its player can
 * no longer take a turn. Once all players have filled equally many boxes, OnFullRoundCompleted
 * readies them for another round, and when nobody can move the manager is told that the game is
 * over.
 */
#include "Runtime/YatzyGame/YatzyGameData.h"

#include "Runtime/YatzyGame/Category/YatzyBonusCategory.h"
#include "Runtime/YatzyGame/IYatzyGameManager.h"
#include "Runtime/YatzyGame/Rules/Yatzy5GroupRule.h"
#include "Runtime/YatzyGame/Rules/YatzyFullHouseRule.h"
#include "Runtime/YatzyGame/Rules/YatzyGroupRule.h"
#include "Runtime/YatzyGame/Rules/YatzyMysteryRule.h"
#include "Runtime/YatzyGame/Rules/YatzyStraightRule.h"

#include <algorithm>

namespace Yatzy {
namespace {

using enum YatzyWinCategoryType;

// Above every place in NegativeOrder, which run from 0 to 11.
constexpr int lastSacrificeRank = 100;
/// More rounds than any game has: a game without players is over.
constexpr int roundsCompletedByNobody = 100;

std::unique_ptr<const Rules::YatzyRuleBase> CreateRule(YatzyWinCategoryType type, bool jockerRule)
{
    using namespace Rules;
    // clang-format off
    switch (type) {
    case TRIP:           return std::make_unique<YatzyXGroupRule>(3);
    case QUAD:           return std::make_unique<YatzyXGroupRule>(4);
    case FULL_HOUSE:     return std::make_unique<YatzyFullHouseRule>(jockerRule);
    case STRAIGHT_SMALL: return std::make_unique<YatzyStraightRule>(4, jockerRule);
    case STRAIGHT_LARGE: return std::make_unique<YatzyStraightRule>(5, jockerRule);
    case YATZY:          return std::make_unique<Yatzy5GroupRule>();
    case CHANCE:         return std::make_unique<YatzyMysteryRule>();
    // No hand is scored in the bonus box; CreateBonusCategory ties it to the upper boxes instead.
    case BONUS:          return nullptr;
    // The upper boxes, ones to sixes, end up here, each with its own die value.
    default:             return std::make_unique<YatzyGroupRule>(DieValueOf(type));
    }
    // clang-format on
}

constexpr int MultiplierOf(int grid)
{
    // The first grid counts once, the second twice: grid 2 gives 3.
    return grid + 1;
}

} // namespace

YatzyGameData::YatzyGameData(IYatzyGameManager* manager, bool jockerRule, bool extraYatzyBonus,
                             const YatzyRuleSettings& settings, GamePresetRolls presetRolls, int roundsToPlay)
    : enableJockerRule(jockerRule),
      enableExtraYatzyBonus(extraYatzyBonus),
      PresetRolls(std::move(presetRolls)),
      ruleSettings(settings)
{
    // Must come before rulesCount, because gridCount() depends on the type taken from the manager.
    // With 5 rounds and a grid count of 3, each player fills 15 boxes.
    LinkManager(manager);
    rulesCount = roundsToPlay * gridCount();
}

void YatzyGameData::LinkManager(IYatzyGameManager* manager)
{
    gameManager = manager;
    if (manager)
        gamePlayType = manager->gameplayType();
}

YatzyPlayer& YatzyGameData::AddPlayer(YatzyPlayer player)
{
    YatzyPlayer& seated = gamePlayers.emplace_back(std::move(player));
    OnPlayerAdded(seated, false);
    return seated;
}

void YatzyGameData::CreateRules(YatzyPlayer& player, bool isResume) const
{
    const int boxCount = gridCount() * categoriesPerGrid;
    // A new sheet starts with empty pointers that the loop fills. A resumed one keeps its boxes,
    // and with them what was filled in.
    if (!isResume)
        player.rules = decltype(player.rules)(boxCount);

    for (int index = 0; index < boxCount; ++index) {
        const YatzyWinCategoryType type = CategoryTypeAt(index);
        std::unique_ptr<YatzyWinCategory>& category = player.rules.at(index);
        // Made anew even on resume, since it points at other boxes of the sheet. The upper boxes
        // of the same grid must already exist at this point.
        if (type == BONUS)
            category = CreateBonusCategory(player, GridAt(index));
        else if (!isResume)
            category = std::make_unique<YatzyWinCategory>(type, MultiplierOf(GridAt(index)));

        category->rules = CreateRule(type, enableJockerRule);
        category->TNSConstant = TNSConstants.at(CategoryIndexOf(type));
        category->NegativeOrderValue = SacrificeRankOf(type);
    }
}

std::unique_ptr<YatzyWinCategory> YatzyGameData::CreateBonusCategory(const YatzyPlayer& player, int grid) const
{
    std::vector<const YatzyWinCategory*> upperSection;
    for (const int value : GameDie::faces)
        upperSection.push_back(&player.Category(CategoryIndexOf(UpperCategoryOf(value), grid)));

    // Both sides grow with the number of grids, so the test holds for any grid count. A game with
    // fewer rounds gets the lower section's share of turns too small for the usual target, hence
    // the other one.
    const bool isFullGame = rulesCount == playableCategoriesPerGrid * gridCount();
    const int target = isFullGame ? YatzyBonusCategory::standardTarget : YatzyBonusCategory::shortGameTarget;
    return std::make_unique<YatzyBonusCategory>(std::move(upperSection), target, MultiplierOf(grid));
}

int YatzyGameData::SacrificeRankOf(YatzyWinCategoryType type) const
{
    const auto place = std::ranges::find(NegativeOrder, type);
    // ONES gives 0 and SIXES 11; a type that is not listed gives 100.
    return place == NegativeOrder.end() ? lastSacrificeRank : static_cast<int>(place - NegativeOrder.begin());
}

void YatzyGameData::StartGame(int turnIndex)
{
    activePlayerIndex = turnIndex;
    std::ranges::for_each(gamePlayers, &YatzyPlayer::ResetRolls);
}

void YatzyGameData::TurnToNextPlayer()
{
    // The empty check comes first because activePlayer() throws without players. The active player
    // is asked before the seat moves, so that a turn continues after a roll.
    const bool someoneCanMove = !gamePlayers.empty() && (activePlayer().CanTakeTurn() || AdvanceToWaitingPlayer());
    if (!someoneCanMove)
        GameFinished();
    else if (gameManager)
        gameManager->OnPlayerTurn(OnPlayerTurn());
}

bool YatzyGameData::AdvanceToWaitingPlayer()
{
    // The reset comes before the search, as it readies players whose turn had ended.
    if (IsFullRoundCompleted())
        OnFullRoundCompleted();

    const auto seats = static_cast<int>(gamePlayers.size());
    // The last step comes back to the starting seat: with 3 seats and seat 1 active, it tries 2, 0
    // and 1. A solo player thus gets the next round.
    for (int step = 0; step < seats; ++step) {
        activePlayerIndex = (activePlayerIndex + 1) % seats;
        if (activePlayer().CanTakeTurn())
            return true;
    }
    return false;
}

YatzyActions YatzyGameData::OnPlayerTurn() const
{
    const YatzyPlayer& player = activePlayer();
    YatzyActions actions;
    if (!player.BeforeFirstRoll())
        actions.push_back(YatzyActionType::SubmitToCategory);
    // Extra rolls are offered only when the standard ones are used up, so the two never appear
    // together.
    if (player.HasRollsLeft())
        actions.push_back(player.HasStandardRollsLeft() ? YatzyActionType::Roll : YatzyActionType::ExtraRoll);
    return actions;
}

void YatzyGameData::UserActionCompleted(YatzyActionType actionMade)
{
    if (actionMade == YatzyActionType::SubmitToCategory)
        return;
    // Both numbers count from 0: the first roll of the third round asks for (2, 0). The counter
    // goes up only after the lookup.
    activePlayer().RollDices(PresetRolls.GetPresetRoll(GetRoundCompletedCount(), CurrentRoundRollID));
    activePlayer().Check();
    ++CurrentRoundRollID;
}

void YatzyGameData::SubmitCategory(int categoryIndex)
{
    const std::optional<int> current = gameManager ? gameManager->CurrentExtraYatzyPoints() : std::nullopt;
    // The manager's current points take precedence over those the game was created with.
    activePlayer().SubmitCategory(categoryIndex, enableExtraYatzyBonus,
                                  current.value_or(ruleSettings.extraYatzyPoints));
    lastPlayerSubmitedIndex = ActiveSeat();
}

void YatzyGameData::UndoLastSubmition()
{
    if (!lastPlayerSubmitedIndex)
        return;
    // The move may have passed to another seat, so it is set back first; TurnToNextPlayer then
    // finds that player able to move again.
    activePlayerIndex = *lastPlayerSubmitedIndex;
    activePlayer().UndoLastSubmition();
    TurnToNextPlayer();
}

void YatzyGameData::OnFullRoundCompleted()
{
    // After the last round nobody is readied, so AdvanceToWaitingPlayer finds no one and the game
    // ends.
    if (GetRoundCompletedCount() >= rulesCount)
        return;
    for (YatzyPlayer& player : gamePlayers) {
        player.ResetRolls();
        player.hasSubmited = false;
        player.DiceGameHand.ResetHeld();
    }
    CurrentRoundRollID = 0;
}

void YatzyGameData::GameFinished()
{
    if (gameManager)
        gameManager->OnGameFinished();
}

int YatzyGameData::GetRoundCompletedCount() const
{
    // The player with the fewest filled boxes decides: counts of 4 and 3 mean 3 completed rounds.
    int rounds = roundsCompletedByNobody;
    for (const YatzyPlayer& player : gamePlayers)
        rounds = std::min(rounds, player.GetRulesSubmitedCount());
    return rounds;
}

bool YatzyGameData::IsFullRoundCompleted() const
{
    // Looks for two neighbours whose counts differ: 5, 5, 4 is not a full round, while 5, 5, 5 is.
    // A single player always passes.
    return std::ranges::adjacent_find(gamePlayers, std::not_equal_to{}, &YatzyPlayer::GetRulesSubmitedCount) ==
           gamePlayers.end();
}

int YatzyGameData::ActiveSeat() const
{
    // An index outside the seats falls back to the first one: 3 in a game of two gives 0.
    return activePlayerIndex >= 0 && activePlayerIndex < std::ssize(gamePlayers) ? activePlayerIndex : 0;
}

} // namespace Yatzy
