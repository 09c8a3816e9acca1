#pragma once

#include "Runtime/AI/AINodeManager.h"
#include "Runtime/YatzyGame/IYatzyGameManager.h"
#include "Runtime/YatzyGame/YatzyGameData.h"

#include <stdexcept>

namespace Yatzy {

using DieValues = std::array<int, dicePerHand>;

/// A game without a screen, moved by hand or by the robot. A move that the game did not offer throws.
class HeadlessGame final : public IYatzyGameManager {
public:
    struct Options {
        GameplayType type = GameplayType::GT_Solo;
        int level = AINodeManager::strongestLevel;
        /// The joker rule and the extra-Yatzy bonus.
        bool yatzyRules = false;
        /// Every seat gets the robot's luck and, like it, no extra roll.
        bool robotsOnly = false;
        /// A human has one extra roll per turn whatever these say.
        YatzyRuleSettings settings;
    };

    HeadlessGame() : HeadlessGame(Options{}) {}

    explicit HeadlessGame(Options options) : type(options.type)
    {
        game = YatzyGameData(this, options.yatzyRules, options.yatzyRules, options.settings);
        for (const QString& name : PlayerNames::SeatsOf(type)) {
            const bool ai = options.robotsOnly || name == PlayerNames::Robot;
            game.AddPlayer(YatzyPlayer(name, ai, options.settings, dicePerHand, ai ? 0 : 1)).AILevel = options.level;
        }
        game.StartGame(0);
        game.TurnToNextPlayer();
    }

    explicit HeadlessGame(YatzyGameData restored) : game(std::move(restored)), type(game.gamePlayType)
    {
        game.LinkManager(this);
        game.TurnToNextPlayer();
    }

    HeadlessGame(const HeadlessGame&) = delete;

    YatzyGameData game;
    AINodeManager robot{game, "GM_AIAction"};
    /// The extra-Yatzy bonus as a server has it by now; none keeps the game's own.
    std::optional<int> extraYatzyPointsNow;
    /// What the active player may do; nothing once the game is over.
    YatzyActions offered;

    [[nodiscard]] bool IsOver() const { return offered.empty(); }
    [[nodiscard]] YatzyPlayer& player() { return game.activePlayer(); }

    void Hold(const DiceIndexes& dice)
    {
        player().DiceGameHand.ResetHeld();
        for (const int index : dice)
            player().DiceGameHand.items.at(index).held = true;
    }

    void Roll()
    {
        Require(player().availableActions.canRoll || player().availableActions.canExtraRoll);
        Complete(YatzyActionType::Roll);
    }

    /// A roll in which the free dice land on these values.
    void Roll(const DieValues& values)
    {
        game.PresetRolls.InsertRoundPresetRolls(
            game.CurrentRoundIndex(), RoundPresetRolls(true).InsertPresetRoll(game.CurrentRoundRollID, values));
        Roll();
    }

    void Fill(YatzyWinCategoryType category, int grid = 0)
    {
        const int index = CategoryIndexOf(category, grid);
        Require(player().availableActions.canSubmit && player().Category(index).CanBeFilled());
        game.SubmitCategory(index);
        Complete(YatzyActionType::SubmitToCategory);
    }

    /// A whole turn of one roll.
    void Score(const DieValues& values, YatzyWinCategoryType category, int grid = 0)
    {
        Roll(values);
        Fill(category, grid);
    }

    /// With a `skill`, the move is that level's, while the player's luck stays that of the game's level.
    void PlayRobotMove(std::optional<int> skill = std::nullopt)
    {
        const YatzyEndAction move = robot.CalculateAIAction(skill.value_or(player().AILevel), false).value();
        if (const auto* submit = std::get_if<YatzyEndActionSubmitCategory>(&move)) {
            Fill(CategoryTypeAt(submit->categoryIndex), GridAt(submit->categoryIndex));
        } else {
            Hold(std::get<YatzyEndActionKeepDicesAndRoll>(move).diceIndexes);
            Roll();
        }
    }

    void PlayToTheEnd()
    {
        while (!IsOver())
            PlayRobotMove();
    }

private:
    static void Require(bool legal)
    {
        if (!legal)
            throw std::logic_error("The game does not offer this move");
    }

    [[nodiscard]] GameplayType gameplayType() const override { return type; }

    void OnPlayerTurn(const YatzyActions& actions) override
    {
        Require(!actions.empty());
        offered = actions;
        player().UpdateAvailableActions(actions);
    }

    void OnGameFinished() override { offered.clear(); }
    [[nodiscard]] std::optional<int> CurrentExtraYatzyPoints() const override { return extraYatzyPointsNow; }

    void Complete(YatzyActionType action)
    {
        game.UserActionCompleted(action);
        game.TurnToNextPlayer();
    }

    GameplayType type;
};

} // namespace Yatzy
