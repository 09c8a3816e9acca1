#pragma once

#include "Tests/Support/Journey.h"

#include <array>
#include <map>
#include <vector>

namespace Yatzy {
class YatzyGameData;
}

namespace Testing {

/// A journey that plays Yatzy by taps, and keeps its own score from the dice that it sees.
class GameJourney : public Journey {
public:
    /// In the order of the home screen.
    enum class Mode { Solo, TwoGrids, TwoPlayers, Robot, Online };

protected:
    /// The end screen makes no offer of free rolls, unless a test's `config` says so.
    GameJourney();

    using Dice = std::array<int, 5>;

    /// From Home, until the player can roll. There must be no saved game of the mode.
    void StartGame(Mode mode);
    /// From Home, until the board of the mode's saved game has faded in.
    void ContinueGame(Mode mode);
    /// The same for a game that the test has set up.
    void ContinueFrom(const Yatzy::YatzyGameData& game);
    /// Lets the robot play, and ends when the player can roll (true) or the end screen is opening (false).
    bool WaitForTurn();
    /// Taps the button and waits until the dice have settled.
    void Roll(const QString& button = "btnRoll");
    void WaitForDice();
    /// Chooses a tile and taps Assign.
    void Assign(int player, int category);
    /// One roll, put where it scores most.
    void PlayTurn();
    /// Ends when the buttons of the end screen can be tapped.
    void PlayToEndScreen();
    /// For long waits: it does not read the screen in every frame.
    void WaitToTap(const QString& name);

    static bool HasGameToContinue();
    /// For what the screen does not tell.
    static const Yatzy::YatzyGameData& RunningGame();
    /// Makes the next rolls of this turn in the running game land so, one after the other; a held die keeps its value.
    static void RigTurn(const std::vector<Dice>& rolls);
    /// None while the dice are off the table.
    std::optional<Dice> DiceShown();
    /// The player's total by this journey's own count.
    int CountedTotal(int player) const;
    static QString Tile(int player, int category) { return QString("tile-%1-%2").arg(player).arg(category); }

    /// For each player, the points in each filled box.
    std::array<std::map<int, int>, 2> counted;

private:
    void Count(int player, int category, const Dice& dice);
    void CountRobotTurn(const Dice& dice);

    std::array<int, 2> extraYatzyPoints{};
};

} // namespace Testing
