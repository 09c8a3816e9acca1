/*
 * Keeps scripted rolls in two maps, by round and then by roll, and answers `nullopt` when either
 * has no entry. Plans are stored as face indexes whichever way they were given, so readers need no
 * conversion.
 */
#include "Runtime/YatzyGame/GamePresetRolls.h"

#include <algorithm>

namespace Yatzy {

RoundPresetRolls::RoundPresetRolls(bool givenAsValues) : realValues(givenAsValues) {}

RoundPresetRolls& RoundPresetRolls::AddPresetRoll(FacePlan values)
{
    return InsertPresetRoll(static_cast<int>(rolls.size()), values);
}

RoundPresetRolls& RoundPresetRolls::InsertPresetRoll(int rollId, FacePlan values)
{
    // Values 1 to 6 become indexes 0 to 5, and a 0 becomes -1, which is `anyFace`.
    if (realValues)
        std::ranges::transform(values, values.begin(), GameDie::FaceIndexOf);
    rolls[rollId] = values;
    return *this;
}

std::optional<FacePlan> RoundPresetRolls::GetPresetRoll(int rollId) const
{
    const auto roll = rolls.find(rollId);
    return roll == rolls.end() ? std::nullopt : std::optional(roll->second);
}

void GamePresetRolls::AddRoundPresetRolls(RoundPresetRolls presets)
{
    InsertRoundPresetRolls(static_cast<int>(roundPresetRolls.size()), std::move(presets));
}

void GamePresetRolls::InsertRoundPresetRolls(int round, RoundPresetRolls presets)
{
    // A second script for a round replaces the first whole, rather than merging its rolls.
    roundPresetRolls.insert_or_assign(round, std::move(presets));
}

std::optional<FacePlan> GamePresetRolls::GetPresetRoll(int roundId, int rollId) const
{
    const auto round = roundPresetRolls.find(roundId);
    return round == roundPresetRolls.end() ? std::nullopt : round->second.GetPresetRoll(rollId);
}

} // namespace Yatzy
