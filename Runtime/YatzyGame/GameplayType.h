#pragma once

#include "Platform/Data/EnumNames.h"

namespace Yatzy {

/// Who plays, and on how many grids. The member's name is the mode's name in statistics and in file names.
/// `GT_Solo_Double` has two grids, of which the second scores double; the robot plays the opponent of `GT_FakeOnline`.
NAMED_ENUM(GameplayType, GT_Solo, GT_Solo_Double, GT_VsLocal, GT_VsRobot, GT_FakeOnline);

[[nodiscard]] constexpr int GridCountOf(GameplayType type)
{
    return type == GameplayType::GT_Solo_Double ? 2 : 1;
}

[[nodiscard]] constexpr bool IsAgainstRobot(GameplayType type)
{
    return type == GameplayType::GT_VsRobot || type == GameplayType::GT_FakeOnline;
}

[[nodiscard]] constexpr bool HasOpponent(GameplayType type)
{
    return type == GameplayType::GT_VsLocal || IsAgainstRobot(type);
}

} // namespace Yatzy
