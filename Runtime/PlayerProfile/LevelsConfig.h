#pragma once

#include "Platform/Data/Record.h"

#include <limits>
#include <map>
#include <vector>

namespace Vorlane {

/// How experience is earned and how much of it each level takes.
struct LevelsConfig {
    /// The requirement of a level that cannot be left.
    static constexpr int unreachable = std::numeric_limits<int>::max();

    /// The first entry leaves level 1; the last applies to every higher level. An entry of 0 or less is the end.
    std::vector<int> LevelXPRequirements;
    /// By the exact name of the action.
    std::map<QString, int> XPGains;

    int Requirement(int level) const;
    /// How many levels are left behind with `xp` gathered inside `level`.
    int LevelUpCount(int level, int xp) const;

    RECORD_FIELDS(LevelXPRequirements, XPGains)
};

} // namespace Vorlane
