#pragma once

#include "Runtime/YatzyGame/YatzyPlayerHand.h"

#include <map>
#include <optional>

namespace Yatzy {

/// The scripted rolls of one round.
class RoundPresetRolls {
public:
    /// With `givenAsValues` the rolls are written as die values from 1 to 6 instead of face indexes.
    explicit RoundPresetRolls(bool givenAsValues);

    RoundPresetRolls& AddPresetRoll(FacePlan values);
    RoundPresetRolls& InsertPresetRoll(int rollId, FacePlan values);
    [[nodiscard]] std::optional<FacePlan> GetPresetRoll(int rollId) const;

private:
    bool realValues;
    std::map<int, FacePlan> rolls;
};

/// Scripted dice for the tutorials. Rounds and rolls count from 0; a roll without a script is thrown as usual.
class GamePresetRolls {
public:
    void AddRoundPresetRolls(RoundPresetRolls presets);
    void InsertRoundPresetRolls(int round, RoundPresetRolls presets);
    [[nodiscard]] std::optional<FacePlan> GetPresetRoll(int roundId, int rollId) const;

private:
    std::map<int, RoundPresetRolls> roundPresetRolls;
};

} // namespace Yatzy
