#pragma once

#include "Tests/Support/Journey.h"

#include <array>
#include <map>
#include <ostream>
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
    /// Saves the game as one to continue, as leaving it would.
    static void Offer(const Yatzy::YatzyGameData& game);
    /// A game of the mode in which only the last box is open. Against the robot the player's is filled already, and
    /// the robot is to fill the game's last.
    static Yatzy::YatzyGameData LastBoxOpen(Mode mode);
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

    /// Every record that the end of a game changes.
    struct Earnings {
        int gems = 0;
        int extraRolls = 0;
        int level = 0;
        int xp = 0;
        int gamesPlayed = 0;
        bool toContinue = false;

        bool operator==(const Earnings&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Earnings& earnings)
        {
            return out << earnings.gems << " gems, " << earnings.extraRolls << " extra rolls, level " << earnings.level
                       << " with " << earnings.xp << " XP, " << earnings.gamesPlayed << " games played"
                       << (earnings.toContinue ? ", a game to continue" : "");
        }
    };
    static Earnings EarningsNow();
    /// From the next start a finished game of Solo or against the robot, whatever its outcome, pays 6 gems and crosses
    /// two levels on its own, which pay 12 gems and an extra roll and leave it 50 XP into level 3.
    void SetKnownEarnings();
    /// What such a game adds to the records.
    static Earnings AfterKnownGame(Earnings before);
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
