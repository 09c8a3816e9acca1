#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"
#include "Runtime/YatzyGame/YatzyPlayerHand.h"

namespace Yatzy::UI {

class YatzyDiceGO;
class YTZ_ScoreTileAbstract;

/// The five dice on the table. They show the hand of whoever is on turn.
class YatzyPlayerGO : public Behaviour {
    Q_OBJECT

public:
    /// In the order of the hand.
    TEMPLATE_REFS(YatzyDiceGO, dices)
    /// The player whose dice are shown; null before the first.
    YatzyPlayer* yatzyPlayer = nullptr;

    void SetupPlayer(YatzyPlayer& player);
    void OnTakeTurn(YatzyPlayer& player);

    void HideHand();
    /// Shows the faces at once.
    void RevealHand();
    /// Tumbles the dice that are not held. With `animate` it ends when they have settled, else at once.
    Task<> RevealHand(bool animate);
    /// Ends when the dice have flown into the tile.
    Task<> SubmitHand(const YTZ_ScoreTileAbstract* scoreTile);
    /// Holds exactly these dice, one at a time as a player would, with `delay` seconds between the moves.
    Task<> HoldDices(DiceIndexes diceIndexes, double delay);
    /// Blinks the marks of the held dice.
    Task<> FlashDiceHeld(double duration, int flashCount);

    void HintDices(const DiceIndexes& diceIndexes);
    /// These two take one flag per die.
    void HintDices(const std::vector<bool>& hint);
    void EnableDices(const std::vector<bool>& interactable);
    void EnableDices(int diceIndex, bool interactable);

protected:
    void OnCreated() override;

private:
    /// Where the flying copies of the dice are made.
    TEMPLATE_REF(Node, diceAnimParent)

    Task<> HoldOneByOne(DiceIndexes diceIndexes, double delay);

    Task<> holding;
};

} // namespace Yatzy::UI
