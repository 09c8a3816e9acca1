#pragma once

#include "Runtime/YatzyGame/GameplayType.h"

#include <QString>

#include <vector>

/// The names that tell the players apart, in saved games and text keys as well.
namespace Yatzy::PlayerNames {

inline constexpr const char* MainPlayer = "MainPlayer";
inline constexpr const char* SecondPlayer = "SecondPlayer";
inline constexpr const char* Robot = "Robot";

/// The players of a game of this type, in seat order.
[[nodiscard]] inline std::vector<QString> SeatsOf(GameplayType type)
{
    if (!HasOpponent(type))
        return {MainPlayer};
    return {MainPlayer, IsAgainstRobot(type) ? Robot : SecondPlayer};
}

} // namespace Yatzy::PlayerNames
