#pragma once

#include "Runtime/AI/AINodeManager.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"
#include "Runtime/YatzyGame/YatzyGameManagerBase.h"

namespace Yatzy::UI {
class EndGameScreen;
class YatzyCombinationsManager;
class YatzyPlayerGO;
class YTZ_PlayersPoints;
class YTZ_RollsLeft;
class YTZ_UIController;
class YTZ_YatzyAnimation;
} // namespace Yatzy::UI

namespace Yatzy {

/// Shows a game on the board and takes the player's rolls and choices from it: what the standard game and the guided
/// first game have in common.
class YatzyBoardGameManager : public YatzyGameManagerBase {
    Q_OBJECT

public:
    void OnRollClick() override;
    void OnSubmitClick() override;

protected:
    /// The text keys of the hints begin with `hintKeyPrefix`.
    explicit YatzyBoardGameManager(const QString& hintKeyPrefix);

    void OnCreated() override;
    void OnStart() override;

    /// Creates the game and lays out the board for it.
    void SetUpBoard(GameplayType type);
    /// Builds the score sheet and fades the board in. An override seats the players first.
    void OnGameCreated() override;
    void OnPlayerAdded(YatzyPlayer& player) override;

    Task<> OnBeforeStartGame() override;
    Task<> OnAfterStartGame() override;
    Task<> OnAfterTurnToPlayer(YatzyPlayer* playerTurnedTo) override;
    Task<> OnUserActionCompleted(YatzyPlayer* playerTurnedTo) override;
    /// Shows the final totals and switches the board off. An override goes on from there.
    Task<> FinishGame() override;

    /// The player has just rolled five of a kind.
    virtual Task<> ShowYatzyAnimation(const YatzyPlayer* player);
    /// A tile was chosen; only Assign fills it.
    virtual void OnCombinationClicked(const YatzyPlayer& associatedPlayer);

    [[nodiscard]] bool HumanMayAct() const;
    /// Makes Assign live again for a tile that the sheet still shows as chosen, as after an undo or a refused roll.
    void OfferStandingChoice();
    [[nodiscard]] bool UserSubmited() const { return lastActionMade == YatzyActionType::SubmitToCategory; }
    [[nodiscard]] bool UserRolled() const { return lastActionMade && !UserSubmited(); }

    /// Ends the step with a roll that can be heard.
    void RollDice();
    /// Fills the box, and ends the step once the dice have flown into it.
    Task<> SubmitCategory(int associatedRuleIndex);
    /// Says what the strongest robot would do, and marks the dice or the tile.
    void ShowHint();
    /// Marks the dice to hold; with none to hold, asks for a roll of all five.
    void HintKeepDicesAndRoll(const DiceIndexes& dice);
    Task<> UpdateCombinations(bool userRolled);
    void UpdateAllPlayersTotalPoints();

    /// The seconds between the last move and what follows the game.
    static constexpr double endOfGameDelay = 1;

    TEMPLATE_REF(Yatzy::UI::YatzyPlayerGO, mainPlayerUI)
    TEMPLATE_REF(Yatzy::UI::YTZ_RollsLeft, rollsLeftGO)
    TEMPLATE_REF(Yatzy::UI::YatzyCombinationsManager, combinationManager)
    TEMPLATE_REF(Yatzy::UI::YTZ_PlayersPoints, playersPoints)
    TEMPLATE_REF(Yatzy::UI::EndGameScreen, endGameScreen)
    TEMPLATE_REF(Yatzy::UI::YTZ_YatzyAnimation, yatzyAnimation)
    TEMPLATE_REF(Yatzy::UI::YTZ_UIController, uiController)
    TEMPLATE_REFS(Platform::Node, gameCanvases)
    /// Optional aids for tuning the robot: its next move, and the path that led there.
    TEMPLATE_REF(Platform::Label, txtNextMove)
    TEMPLATE_REF(Platform::Label, txtWhy)

    AINodeManager aiNodeManager;

private:
    /// The tile chosen on the sheet is the active human's, and could be filled now.
    [[nodiscard]] bool ChoiceCanBeAssigned() const;
    void ShowRobotReasoning();
};

} // namespace Yatzy
