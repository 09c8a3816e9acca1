#pragma once

namespace Yatzy {

/// The rules that a server may change, read once for a game and handed to it. Each value is the one that applies
/// when nothing is configured.
struct YatzyRuleSettings {
    /// Rolls per turn beyond the standard three, for every player but the robot.
    int extraRollsPerTurn = 1;
    /// The bonus of a further Yatzy once the Yatzy box holds one, unless the manager gives a newer one as the box is
    /// filled.
    int extraYatzyPoints = 100;
    /// How much of the dice chances the robot gets, in percent.
    float robotRollProbabilityPercent = 80;
    /// The same for a human.
    float playerRollProbabilityPercent = 100;
    /// The percentage of third rolls that complete a Yatzy with three equal dice held.
    float extraYatzyChances3DicePercent = 10;
    /// The same with four held.
    float extraYatzyChances4DicePercent = 25;
};

} // namespace Yatzy
